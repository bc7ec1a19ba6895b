#pragma once
// `invB`, the scene behaviour of every playable room and close-up: at each start it clears the
// selection, schedules the autosave, creates the options button, the tap pointer and the two
// bar arrows, and lays out one slot per held item; it scrolls the bar by one item (`DX`, `SX`),
// rebuilds it (`refresh`), drops used items (`remove`), clears the selection 100 ms after a
// close-up closes (`SELEZ`) and draws the item caption (`write`).
#include "engine/script.h"

namespace core {

class InvB : public eng::Script {
  public:
    // Actor types the bar creates.
    static constexpr int kOptionsButton = 499;
    static constexpr int kPointer = 185;
    static constexpr int kRightArrow = 64;  // invDX
    static constexpr int kLeftArrow = 62;   // invSX
    static constexpr int kSlot = 182;       // invSlot
    static constexpr double kSlotY = 392;

    InvB();
    void init() override;

    eng::Value TOremove, TXT;
    eng::Value dx, scorr, sxn, dxn;
    eng::Value INVcopy;
    eng::Value gratto;
    eng::Value write, op, objLIST;
    eng::Value countR, t1, t2, t3, t4, t5, t6, t7, t8, achiTYPE;

  private:
    size_t held() const;
    void layOut();
    void refresh();
    void remove();
    void scrollRight();
    void scrollLeft();
    void deferredSelectionReset();
    void writeCaption();
    void drawCaption(eng::Graphics& g);
    void stanzaBranch();
    void retornelBranch();
};

}  // namespace core
