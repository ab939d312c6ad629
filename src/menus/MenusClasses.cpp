#include "menus/MenusClasses.h"

#include "menus/AdmobController.h"
#include "menus/AdvertsSwitch.h"
#include "menus/AppClose.h"
#include "menus/BtnCtrl.h"
#include "menus/BtnCtrlVesk.h"
#include "menus/LeaderBoard.h"
#include "menus/LoadingCtrl.h"
#include "menus/MusiOns.h"
#include "menus/Router.h"
#include "menus/SceneChanger.h"
#include "menus/SettingsCtrl.h"
#include "menus/SettingsToggle.h"
#include "menus/Test.h"
#include "menus/scrollScript.h"
#include "platform/core/ClassRegistry.h"

void registerMenusClasses(engine::ClassRegistry& registry) {
    registry.add<BtnCtrl>("BtnCtrl");
    registry.add<BtnCtrlVesk>("BtnCtrlVesk");
    registry.add<SceneChanger>("SceneChanger");
    registry.add<LoadingCtrl>("LoadingCtrl");
    registry.add<AdmobController>("AdmobController");
    registry.add<LeaderBoard>("LeaderBoard");
    registry.add<SettingsCtrl>("SettingsCtrl");
    registry.add<SettingsToggle>("SettingsToggle");
    registry.add<Router>("Router");
    registry.add<MusiOns>("MusiOns");
    registry.add<AppClose>("AppClose");
    registry.add<scrollScript>("scrollScript");
    registry.add<Test>("Test");
    registry.add<AdvertsSwitch>("AdvertsSwitch");
}
