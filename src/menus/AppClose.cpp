/*
 * Passes a button's press on to the application's quit call.
 */
#include "menus/AppClose.h"

#include "platform/core/Engine.h"

void AppClose::CloseApp() {
    engine().application().quit();
}

void AppClose::describe(engine::Describer<AppClose>& d) {
    d.operation("CloseApp", &AppClose::CloseApp);
}
