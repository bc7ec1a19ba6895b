#pragma once
// The game's sounds, one name a sound, named for what they are (the role each file is made
// for). Scripts play them by id; a sound without a file plays nothing.
namespace core::sound {

// Effects with a file in this build.
inline constexpr int kDoor = 68;         // passing through a door
inline constexpr int kKey = 69;          // a key turned in its lock
inline constexpr int kInventory = 184;   // an inventory slot pressed, the bar rebuilt
inline constexpr int kFurniture = 379;   // a furniture door or hatch opens
inline constexpr int kClick = 380;       // a button or a puzzle piece pressed
inline constexpr int kLocked = 381;      // a door that stays closed
inline constexpr int kKnock = 385;       // a knock; also a card turned and the boy's shots
inline constexpr int kTurn = 386;        // a wheel turned
inline constexpr int kChime = 467;       // an item placed, a puzzle solved
inline constexpr int kJingle = 480;      // the splash logo's jingle
inline constexpr int kRelease = 638;     // something let go (the moose gives up its eye)
inline constexpr int kSting = 639;       // a dramatic accent
inline constexpr int kCut = 656;         // the knife cuts
inline constexpr int kMechanism = 736;   // a mechanism opens
inline constexpr int kDrop = 746;        // a drop falls
inline constexpr int kSpare = 757;       // shipped, played by no script of this build
inline constexpr int kScrape = 858;      // a scrape (the manhole's lid)
inline constexpr int kNote1 = 862;       // the piano's first note
inline constexpr int kNote2 = 863;       // the piano's second note
inline constexpr int kNote3 = 864;       // the piano's third note
inline constexpr int kBurst = 871;       // the mirror bursts
inline constexpr int kShot = 876;        // a bullet strikes
inline constexpr int kShatter = 1020;    // glass breaks
inline constexpr int kGrow = 1024;       // the ending's mirror grows
inline constexpr int kHop = 1025;        // the beetle hops
inline constexpr int kMenuMusic = 1021;  // the menu's music, looped

// The sibling episodes' sounds, which their behaviours play: no file in this build, so silent.
inline constexpr int kCreditsMusic = 408;  // the credits scene's music
inline constexpr int kFloor = 473;         // now and then under `lightB`'s light
inline constexpr int kWobble = 543;        // the hat of `cappelloB` wobbles
inline constexpr int kCircuitLit = 637;    // the circuit's last lamp lights
inline constexpr int kSpark = 640;         // a pulse reaches a lamp or a switch
inline constexpr int kPipeRun = 743;       // `tuboB`'s water runs
// retornel's scratches are the three ids from kScrape on; only the first has a file.

}  // namespace core::sound
