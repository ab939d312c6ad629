#include "objects/ObjectsClasses.h"

#include "objects/AutoDestruction.h"
#include "objects/CameraCtrl.h"
#include "objects/CandleBurns.h"
#include "objects/DestroyWithDelay.h"
#include "objects/LightngOffOn.h"
#include "objects/OffwaterFall.h"
#include "objects/Parallax.h"
#include "objects/PlayWaterFall.h"
#include "objects/Shake.h"
#include "objects/ShowHelpSign.h"
#include "objects/SignCtrl.h"
#include "objects/SignCtrlNoBoss.h"
#include "objects/SignDestroy.h"
#include "objects/SwitchMusicTrigger.h"
#include "objects/showSparkle.h"
#include "platform/core/ClassRegistry.h"

void registerObjectsClasses(engine::ClassRegistry& registry) {
    registry.add<AutoDestruction>("AutoDestruction");
    registry.add<CameraCtrl>("CameraCtrl");
    registry.add<CandleBurns>("CandleBurns");
    registry.add<DestroyWithDelay>("DestroyWithDelay");
    registry.add<LightngOffOn>("LightngOffOn");
    registry.add<OffwaterFall>("OffwaterFall");
    registry.add<Parallax>("Parallax");
    registry.add<PlayWaterFall>("PlayWaterFall");
    registry.add<Shake>("Shake");
    registry.add<ShowHelpSign>("ShowHelpSign");
    registry.add<SignCtrl>("SignCtrl");
    registry.add<SignCtrlNoBoss>("SignCtrlNoBoss");
    registry.add<SignDestroy>("SignDestroy");
    registry.add<SwitchMusicTrigger>("SwitchMusicTrigger");
    registry.add<showSparkle>("showSparkle");
}
