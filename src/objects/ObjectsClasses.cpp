/*
 * Ties C++ component types to text names in one registry that the caller owns and passes in. Each
 * call pairs a class, as the template argument, with a string literal spelled exactly like it, so
 * the odd spellings and lower-case initials are part of the name. The compiler checks the type but
 * not the string: a mistyped name still builds. Renaming a class leaves its string as it was, and
 * a new component in this group needs both an include and a call here.
 */
#include "objects/ObjectsClasses.h"

#include "objects/AutoDestruction.h"
#include "objects/BlueKeyCtrl.h"
#include "objects/BooleanTracker.h"
#include "objects/CameraCtrl.h"
#include "objects/CandleBurns.h"
#include "objects/CoinCtrl.h"
#include "objects/CoinsCollector.h"
#include "objects/DestroyTiles.h"
#include "objects/DestroyTouchDoor.h"
#include "objects/DestroyWithDelay.h"
#include "objects/DragonRidePLatform.h"
#include "objects/DroppingPlatform.h"
#include "objects/FallingIcicle.h"
#include "objects/FragmentCtrl.h"
#include "objects/KeyCtrl.h"
#include "objects/KeyFlight.h"
#include "objects/LightngOffOn.h"
#include "objects/LightningStrike.h"
#include "objects/MovingPlatform.h"
#include "objects/OffwaterFall.h"
#include "objects/Parallax.h"
#include "objects/PlayWaterFall.h"
#include "objects/PowerUP.h"
#include "objects/Powerups.h"
#include "objects/PurpleKeyCtrl.h"
#include "objects/RedsKeyCtrl.h"
#include "objects/SamplePlatform.h"
#include "objects/Shake.h"
#include "objects/ShowHelpSign.h"
#include "objects/SignCtrl.h"
#include "objects/SignCtrlNoBoss.h"
#include "objects/SignDestroy.h"
#include "objects/StrikeWarning.h"
#include "objects/SwitchMusicTrigger.h"
#include "objects/redKeyCtrl.h"
#include "objects/showSparkle.h"
#include "platform/core/ClassRegistry.h"

// Runs straight through with no condition, so one call enters the whole group. The registry is
// changed in place and nothing is returned.
void registerObjectsClasses(engine::ClassRegistry& registry) {
    registry.add<AutoDestruction>("AutoDestruction");
    registry.add<BlueKeyCtrl>("BlueKeyCtrl");
    registry.add<BooleanTracker>("BooleanTracker");
    registry.add<CameraCtrl>("CameraCtrl");
    registry.add<CandleBurns>("CandleBurns");
    registry.add<CoinCtrl>("CoinCtrl");
    registry.add<CoinsCollector>("CoinsCollector");
    registry.add<DestroyTiles>("DestroyTiles");
    registry.add<DestroyTouchDoor>("DestroyTouchDoor");
    registry.add<DestroyWithDelay>("DestroyWithDelay");
    registry.add<DragonRidePLatform>("DragonRidePLatform");
    registry.add<DroppingPlatform>("DroppingPlatform");
    registry.add<FallingIcicle>("FallingIcicle");
    registry.add<FragmentCtrl>("FragmentCtrl");
    registry.add<KeyCtrl>("KeyCtrl");
    registry.add<KeyFlight>("KeyFlight");
    registry.add<LightngOffOn>("LightngOffOn");
    registry.add<MovingPlatform>("MovingPlatform");
    registry.add<OffwaterFall>("OffwaterFall");
    registry.add<Parallax>("Parallax");
    registry.add<PlayWaterFall>("PlayWaterFall");
    registry.add<PowerUP>("PowerUP");
    registry.add<Powerups>("Powerups");
    registry.add<PurpleKeyCtrl>("PurpleKeyCtrl");
    // This and the next entry differ by more than case: redKeyCtrl is the working key that
    // switches a door on, while RedsKeyCtrl is an empty marker, so swapping the two names would
    // leave a door shut.
    registry.add<redKeyCtrl>("redKeyCtrl");
    registry.add<RedsKeyCtrl>("RedsKeyCtrl");
    registry.add<SamplePlatform>("SamplePlatform");
    registry.add<Shake>("Shake");
    registry.add<ShowHelpSign>("ShowHelpSign");
    registry.add<showSparkle>("showSparkle");
    registry.add<SignCtrl>("SignCtrl");
    // Registered in its own right although SignCtrl derives from it, because levels without a boss
    // object use the base class directly.
    registry.add<SignCtrlNoBoss>("SignCtrlNoBoss");
    registry.add<SignDestroy>("SignDestroy");
    registry.add<StrikeWarning>("StrikeWarning");
    registry.add<LightningStrike>("LightningStrike");
    registry.add<SwitchMusicTrigger>("SwitchMusicTrigger");
}
