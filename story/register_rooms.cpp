#include "story/boy_room_objects.h"
#include "story/cellar_objects.h"
#include "story/kitchen_objects.h"
#include "story/music_room_objects.h"
#include "story/office_objects.h"
#include "story/registration.h"

namespace story {

void registerRooms(eng::ScriptRegistry& r) {
    // The office.
    r.actorSheet<ActorEvents_885>(885);  // puzScrivania, the desk
    r.actorSheet<ActorEvents_887>(887);  // sportDEI, the hatch
    r.actorSheet<ActorEvents_891>(891);  // carteDeiFine, the hatch's hot-spot
    r.actorSheet<ActorEvents_889>(889);  // anteComo, the cabinet
    r.actorSheet<ActorEvents_994>(994);  // QuadroUfficio, the painting
    // The music room and the fireplace.
    r.actorSheet<ActorEvents_911>(911);  // alce, the moose
    r.actorSheet<ActorEvents_980>(980);  // chiavetta, the small key
    r.actorSheet<ActorEvents_915>(915);  // quadroSalaMusica, the painting
    r.actorSheet<ActorEvents_917>(917);  // medagliaCamino, the medallion
    r.actorSheet<ActorEvents_913>(913);  // sportCamino, the passage shutter
    r.actorSheet<ActorEvents_919>(919);  // sportelloSalaMusica, the hatch
    r.actorSheet<ActorEvents_922>(922);  // medCaminoBIG, the large medallion
    // The kitchen.
    r.actorSheet<ActorEvents_927>(927);  // portelloCucina, the hatch
    r.actorSheet<ActorEvents_929>(929);  // tombino, the manhole
    // The secret cellar.
    r.actorSheet<ActorEvents_948>(948);    // gancio, the hook
    r.actorSheet<ActorEvents_958>(958);    // sangueCantina, the pool
    r.actorSheet<ActorEvents_950>(950);    // pannelloSpecchio, the panel
    r.actorSheet<ActorEvents_1007>(1007);  // sportSpecchio, the mirror hatch
    r.actorSheet<ActorEvents_952>(952);    // specchio, the mirror
    r.actorSheet<ActorEvents_984>(984);    // mirrorShard
    // The boy's room, the corridor and the murder room.
    r.actorSheet<ActorEvents_682>(682);  // scivania, the boy's desk
    r.actorSheet<ActorEvents_939>(939);  // banchetto, the stool
    r.actorSheet<ActorEvents_992>(992);  // quadroCUBI, the picture frame
    r.actorSheet<ActorEvents_978>(978);  // PUZcorr2SPORT, the corridor hatch
    r.actorSheet<ActorEvents_990>(990);  // armadioAP, the open wardrobe
}

}  // namespace story
