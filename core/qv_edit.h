#pragma once
// QVedit: the scene's text box. Callers set TEXT, startX, startY, spazioDISP, BGD and FONT, send
// `vai` to show the text and `stop` to hide it. The text is word-wrapped once, in the first
// drawing step after `vai`, centred line by line on startX over a black rounded box, and faded
// in by 6 percent per drawn frame. Shown while nothing is selected, it sets the selection to
// "TEXT" until 100 ms after the `stop`.
#include <cstdint>
#include <string>

#include "engine/script.h"

namespace core {

class QVedit : public eng::Script {
  public:
    QVedit() : QVedit(Variant{}) {}

  protected:
    // How the sibling episodes' variant differs: a start font, a box with margins of one font
    // height, and word 0 dropped even when it is not empty (their texts all begin with a blank).
    struct Variant {
        bool hasStartFont = false;
        int startFont = 0;
        bool fontHeightMargins = false;
        bool alwaysDropsWordZero = false;
    };
    explicit QVedit(Variant variant) : variant_(variant) {
        attr("TEXT", TEXT, eng::AttrKind::Text);
        attr("frasiSPEZZATE", frasiSPEZZATE, eng::AttrKind::List);  // the laid-out lines
        attr("startX", startX, eng::AttrKind::Number, 0);           // centre of every line
        attr("startY", startY, eng::AttrKind::Number, 0);           // top of the first line
        attr("spazioDISP", spazioDISP, eng::AttrKind::Number, 0);   // width that closes a line
        attr("parole", parole, eng::AttrKind::List);                // words of the last layout
        attr("linee", linee, eng::AttrKind::Number, 0);             // index of the last line
        attr("go", go, eng::AttrKind::Bool, false);                 // layout pending
        attr("write", write, eng::AttrKind::Bool, false);           // shown
        attr("maxLenght", maxLenght, eng::AttrKind::Number, 0);     // widest line
        attr("op", op, eng::AttrKind::Number, 0);                   // text opacity in percent
        attr("bordo", bordo, eng::AttrKind::Bool, false);           // white outline
        attr("BGD", BGD, eng::AttrKind::Bool, true);                // black box
        attr("FONT", FONT, eng::AttrKind::Font);                    // unset: the current font
        event("vai", [this] { vai(); });
        event("stop", [this] { stop(); });
    }

  public:
    void init() override;

    eng::Value TEXT, frasiSPEZZATE, startX, startY, spazioDISP, parole, linee, go, write, maxLenght,
        op, bordo, BGD, FONT;

    static constexpr const char* kPlaceholder =
        "aaa bbb ccc ddd eee fff ggg hhh iii lll mmm nnn ooo ppp qqq rrr sss ttt uuu vvv zzz kkk "
        "jjj yyy";
    static constexpr int kPrefilledLines = 20;
    static constexpr double kFadeStep = 6;

  private:
    void vai();
    void stop();
    void layout(eng::Graphics& g);
    void draw(eng::Graphics& g);
    void useFont(eng::Graphics& g) const;
    eng::ListPtr ownList(eng::Value& v);
    std::string lineAt(long i) const;

    Variant variant_;
    std::uint64_t vaiCount_ = 0;  // lets a stop's clean-up spare a text shown after it
};

}  // namespace core
