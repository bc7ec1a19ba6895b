#pragma once
// QVeditS: the sibling episodes' text box, the scene text box in another configuration: it
// starts in the label font, its black box has margins of one font height (so box and outline
// coincide), and it always drops the word before the first blank, as their texts begin with one.
#include "core/qv_edit.h"

namespace library {

class QVeditS : public core::QVedit {
  public:
    QVeditS() : QVedit(Variant{true, kStartFont, true, true}) {
        attr("pic", pic, eng::AttrKind::Actor);  // held; nothing draws it
        attr("picX", picX, eng::AttrKind::Number, 0);
        attr("picY", picY, eng::AttrKind::Number, 0);
    }
    void init() override;

    eng::Value pic, picX, picY;

    static constexpr int kStartFont = 632;
};

}  // namespace library
