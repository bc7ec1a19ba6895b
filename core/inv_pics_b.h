#pragma once
// `INVpicsB`, the behaviour of an inventory slot (type 182): a press selects the slot's item
// (`SELEZ` := key + "SEL", white frame, caption; a readable note opens in the item close-up)
// or, when that item is already selected or a pop-up is open, clears the selection and closes
// every close-up and the text box.
#include <string>

#include "engine/script.h"

namespace core {

class InvPicsB : public eng::Script {
  public:
    static constexpr int kCloseUp = 223;  // closeUpPOP

    InvPicsB();
    void init() override;

    eng::Value SELEZ;  // this slot is the selected one (not the game attribute of that name)
    eng::Value obj;    // the close-up this slot opened last

  private:
    std::string key() const;
    void press();
    void select();
    void clear();
    void drawFrame(eng::Graphics& g);
};

// True when `key` opens in the close-up as it is selected, in the scene named `sceneName`.
bool isReadable(const std::string& key, const std::string& sceneName);

}  // namespace core
