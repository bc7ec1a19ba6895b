#pragma once
// The link buttons' own sheet: a press on the button plays the click, and that is all. The page
// opens at the release, through a link table that lists the button's type name; the click comes
// on every press, also while a confirmation panel keeps the tables from opening anything.
#include "engine/script.h"

namespace frontend {

class LinkButtonClick : public eng::Script {
  public:
    void init() override;
};

class ActorEvents_431 : public LinkButtonClick {};  // sponsor
class ActorEvents_425 : public LinkButtonClick {};  // cross1
class ActorEvents_454 : public LinkButtonClick {};  // cross2
class ActorEvents_642 : public LinkButtonClick {};  // cross3
class ActorEvents_429 : public LinkButtonClick {};  // likeUS
class ActorEvents_433 : public LinkButtonClick {};  // twitter
class ActorEvents_495 : public LinkButtonClick {};  // musicCredit
class ActorEvents_493 : public LinkButtonClick {};  // qvCredit
class ActorEvents_423 : public LinkButtonClick {};  // appStore, in no scene and no table
class ActorEvents_427 : public LinkButtonClick {};  // unnamed, in no scene and no table

}  // namespace frontend
