#pragma once
// The push alert as the host shows it: over the whole window, a card with the alert's text
// wrapped inside it and a dismiss button labelled "OK". It is laid out in stage units, as
// everything the host draws, so it scales with the stage. Its font is the host's own,
// assets/host/alert_font.fnt, made by the asset generator; without it the card shows no text.
#include <optional>
#include <string>
#include <vector>

#include "engine/bitmap_font.h"
#include "platform/display_list.h"
#include "platform/platform.h"
#include "wrapper/host_layout.h"

namespace wrapper {

class AlertCard {
  public:
    static constexpr double kWidth = 400;
    static constexpr double kPadding = 20;
    static constexpr int kMostLines = 8;
    static constexpr const char* kButtonLabel = "OK";

    // Reads the font; a missing or damaged one is traced.
    void loadFont(plat::Platform& runtime);

    // The card's lines for `text`: whole words where they fit, a word wider than the card cut
    // where it must, and at most kMostLines ("..." ends the last when more would follow).
    std::vector<std::string> lines(const std::string& text) const;
    // Where the card and its button stand for `text`: centred on the stage, as high as its lines.
    Rect card(const std::string& text) const;
    Rect button(const std::string& text) const;

    void draw(plat::DisplayList& list, const std::string& text) const;

  private:
    int lineHeight() const { return font_ ? font_->lineHeight() : 20; }
    bool fits(const std::string& line) const;

    std::optional<eng::BitmapFont> font_;
};

}  // namespace wrapper
