/*
 * Adjusts the feel of a scroll view found by name, once and only where play is by touch; elsewhere
 * it returns before the lookup that can throw.
 */
#include "menus/scrollScript.h"

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/ui/ScrollView.h"

void scrollScript::onFirstFrame() {
    if (!engine().application().playsByTouch()) return;
    engine::GameObject* object = find(scrollViewObject);
    if (!object) throw engine::MissingReference(std::string("no object ") + scrollViewObject);
    auto& view = object->requireComponent<engine::ScrollView>();
    view.setSensitivity(0.5f);
    view.setElasticity(0.05f);
    view.setDecelerationRate(0.2f);
}
