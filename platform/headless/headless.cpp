/*
 * Passes each call to the log, the words and the picture, as far as each is kept. The reading is
 * built in blocks: poll_key ends the open one and starts another with the key's line, while
 * reading_text ends a copy, so it can be asked for in mid-run.
 */
#include "platform/headless/headless.h"

namespace platform {

Headless::Headless(std::string keys, std::string clock, HeadlessKeeps keep)
    : keys_(std::move(keys)), clock_(std::move(clock)), keep_(keep) {}

void Headless::draw(const DrawCall& call) {
  if (keep_.log) log_.push_back(log_line(call));
  if (keep_.reading) words_.take(call);
  if (keep_.picture) keep_for_picture(call);
}

std::string Headless::poll_key() {
  // The block ends before the next key is taken: should the script have run out, the throw leaves
  // no block open.
  if (keep_.reading && block_open_) {
    Page page = end_block(reading_, false);
    page_in_last_block_ = page.changed;
    page_written_ = std::move(page.html);
    written_revision_ = words_.revision();
    words_.next_step();
    block_open_ = false;
  }
  std::string k = keys_.next();
  if (keep_.log) log_.push_back(key_line(k));
  if (keep_.reading) {
    reading_.append(key_line(k)).push_back('\n');
    block_open_ = true;
  }
  return k;
}

Headless::Page Headless::page_now() const {
  // An unchanged revision saves building the page again; a changed one may still give the same
  // text, hence the comparison below.
  if (words_.revision() == written_revision_) return {page_written_, false};
  std::string html = words_.page_html();
  const bool changed = html != page_written_;
  return {std::move(html), changed};
}

Headless::Page Headless::end_block(std::string& out, bool always) const {
  for (const std::string& s : words_.said()) out.append("said: ").append(s).push_back('\n');
  Page page = page_now();
  page.changed = page.changed || always;
  if (page.changed) out.append("page:\n").append(page.html);
  return page;
}

std::string Headless::reading_text() const {
  if (!keep_.reading) return {};
  std::string out = reading_;
  if (block_open_) {
    end_block(out, true);
  } else if (!page_in_last_block_) {
    // The last block ended without a page, which the run's last must have.
    out.append("page:\n").append(page_now().html);
  }
  return out;
}

void Headless::halt(int error_number, int line) {
  halted_ = true;
  error_number_ = error_number;
  error_line_ = line;
  throw Stop{Stop::Why::WindowClosed};
}

std::string Headless::log_text() const {
  std::string out;
  std::size_t size = 0;
  for (const auto& l : log_) size += l.size() + 1;
  out.reserve(size);
  for (const auto& l : log_) out.append(l).push_back('\n');
  return out;
}

}  // namespace platform
