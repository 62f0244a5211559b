#include "platform/core/font_face.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include "platform/core/out_of_memory.h"
#include "platform/core/painter.h"

namespace platform {
namespace {

constexpr const char* kGothicFamily = "IPAGothic";
constexpr const char* kSerifFamily = "Liberation Serif";

// Characters every lesson needs: kana, kanji, the circled numbers, the signs.
constexpr std::u32string_view kGothicNeeds =
    U"あいうえおかがきくけこさしすせそたちつてとなにのはまみむめもやゆよらりるれろわをん"
    U"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン"
    U"入力番号下何押方程式解答終了問題平根分数練習"
    U"①②③④⑤⑥⑦⑧⑨⑩⑪⑫⑬√±×÷＝－＋（）０１２３４５６７８９ΑχａｂｃｘｙＸＹ＜＞　。、"
    U"ﾀﾝ0123456789()=<>,.";
constexpr std::u32string_view kSerifNeeds = U"axcbyXY0123456789";

struct PatternRelease {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FaceRelease {
  void operator()(cairo_font_face_t* f) const { cairo_font_face_destroy(f); }
};

// A font match and the Cairo face made from it, both released with it (when the run's
// FontScope ends).
struct Loaded {
  std::unique_ptr<FcPattern, PatternRelease> pattern;
  std::unique_ptr<cairo_font_face_t, FaceRelease> face;
  std::string family;
};

// A fontconfig call that can fail only for want of memory (a pattern made or added to, the
// configuration's substitutions): a failure ends the process as out_of_memory.h says.
void need(FcBool made) {
  if (!made) out_of_memory();
}

Loaded load(const char* family, FontStyle style) {
  Loaded out;
  std::unique_ptr<FcPattern, PatternRelease> want(FcPatternCreate());
  if (!want) out_of_memory();
  need(FcPatternAddString(want.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family)));
  need(FcPatternAddInteger(want.get(), FC_WEIGHT, style.bold_font ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR));
  need(FcPatternAddInteger(want.get(), FC_SLANT, style.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN));
  need(FcConfigSubstitute(nullptr, want.get(), FcMatchPattern));
  FcDefaultSubstitute(want.get());
  FcResult result = FcResultNoMatch;
  std::unique_ptr<FcPattern, PatternRelease> match(FcFontMatch(nullptr, want.get(), &result));
  if (result == FcResultOutOfMemory) out_of_memory();
  if (!match) return out;  // no font at all: check_fonts names the package
  FcChar8* got = nullptr;
  const FcResult named = FcPatternGetString(match.get(), FC_FAMILY, 0, &got);
  if (named == FcResultOutOfMemory) out_of_memory();
  if (named == FcResultMatch && got) out.family = reinterpret_cast<const char*>(got);
  if (style.synthetic_bold) {
    FcPatternDel(match.get(), FC_EMBOLDEN);  // false when there was none: nothing to read
    need(FcPatternAddBool(match.get(), FC_EMBOLDEN, FcTrue));
  }
  out.face.reset(cairo_ft_font_face_create_for_pattern(match.get()));
  out.pattern = std::move(match);
  // A face Cairo could not make is no face (font_face gives null, and a text drawn with it
  // is a failure of the page); out of memory ends the process.
  if (!cairo_failure(cairo_font_face_status(out.face.get())).empty()) out.face.reset();
  return out;
}

// [face][bold][italic], each loaded the first time it is drawn with (or checked), and kept
// until the run's FontScope ends.
struct Faces {
  std::mutex mutex;
  bool started = false;  // fontconfig
  std::array<std::array<std::array<std::optional<Loaded>, 2>, 2>, 2> loaded;
};
Faces& faces() {
  static Faces& f = *new Faces;  // never destroyed: a page may still paint as the program exits
  return f;
}

const Loaded& get(Face face, bool bold, bool italic) {
  Faces& all = faces();
  const std::lock_guard lock(all.mutex);
  if (!all.started) all.started = FcInit() == FcTrue;
  const int f = face == Face::Serif;
  std::optional<Loaded>& slot = all.loaded[f][bold][italic];
  if (!slot) slot = load(f == 0 ? kGothicFamily : kSerifFamily, font_style(face, bold, italic));
  return *slot;
}

bool has_all(const Loaded& f, std::u32string_view chars, std::u32string& missing) {
  FcCharSet* set = nullptr;
  if (!f.pattern || FcPatternGetCharSet(f.pattern.get(), FC_CHARSET, 0, &set) != FcResultMatch) return false;
  for (char32_t c : chars)
    if (!FcCharSetHasChar(set, c)) missing += c;
  return missing.empty();
}

}  // namespace

cairo_font_face_t* font_face(Face face, bool bold, bool italic) { return get(face, bold, italic).face.get(); }

FontScope::~FontScope() {
  Faces& all = faces();
  const std::lock_guard lock(all.mutex);
  if (!all.started) return;
  for (auto& by_bold : all.loaded)
    for (auto& by_italic : by_bold)
      for (std::optional<Loaded>& slot : by_italic) slot.reset();
  // Cairo's caches hold the last references to the faces and their matches; with no Cairo
  // object left they can go, and then fontconfig's own data.
  cairo_debug_reset_static_data();
  FcFini();
  all.started = false;
}

std::string check_fonts() {
  struct Need {
    const Loaded& font;
    const char* family;
    const char* package;
    std::u32string_view chars;
  };
  const Need needs[] = {
      {get(Face::Gothic, false, false), kGothicFamily, "fonts-ipafont-gothic", kGothicNeeds},
      {get(Face::Serif, false, true), kSerifFamily, "fonts-liberation", kSerifNeeds},
  };
  for (const Need& n : needs) {
    std::u32string missing;
    if (n.font.family != n.family || !has_all(n.font, n.chars, missing)) {
      return std::string("the font \"") + n.family +
             "\" is missing or incomplete. Install it with: apt-get install " + n.package;
    }
  }
  return {};
}

}  // namespace platform
