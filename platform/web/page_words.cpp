#include "platform/web/page_words.h"

#include <emscripten.h>

namespace platform {
namespace {

// The page's side (web/site/page.js). A page whose script has no read() yet gets none.
EM_JS(void, page_read, (const char* page, const char* said), {
  if (typeof lessonPage.read === "function") lessonPage.read(UTF8ToString(page), UTF8ToString(said));
});

}  // namespace

void PageWords::hand_over() {
  if (reading_.revision() == read_revision_) return;
  read_revision_ = reading_.revision();
  std::string said;
  for (const std::string& s : reading_.said()) said.append("<p>").append(s).append("</p>\n");
  if (!said.empty()) said.insert(0, "<div lang=\"ja\">\n").append("</div>\n");
  std::string page = reading_.page_html();
  reading_.next_step();
  if (said.empty() && page == read_page_) return;
  page_read(page.c_str(), said.c_str());
  read_page_ = std::move(page);
}

}  // namespace platform
