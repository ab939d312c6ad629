/*
 * Enters the components of the story scenes and the tutorial pointers in a class registry, each
 * under a string spelled like its class.
 */
#include "story/StoryClasses.h"

#include "platform/core/ClassRegistry.h"
#include "story/CreditsRoll.h"
#include "story/EndingTalk.h"
#include "story/GodsIntroDelay.h"
#include "story/GodsTalks.h"
#include "story/HeroSenses.h"
#include "story/Playgodspeak.h"
#include "story/ReadBook.h"
#include "story/SourcePointer.h"
#include "story/UPpoint.h"
#include "story/WaitPointer.h"
#include "story/checkThis.h"
#include "story/doorOpen.h"
#include "story/heroTalk.h"

// Shared bases such as Dialogue, GodsTalk and TutorialPointer have no entry. A new concrete class
// needs its include above and its own line here.
void registerStoryClasses(engine::ClassRegistry& registry) {
    registry.add<heroTalk>("heroTalk");
    registry.add<heavenTalks>("heavenTalks");
    registry.add<HeroSpecial>("HeroSpecial");
    registry.add<Playgodspeak>("Playgodspeak");
    registry.add<ReadBook>("ReadBook");
    registry.add<GodsIntroDelay>("GodsIntroDelay");
    registry.add<pointerUp>("pointerUp");
    registry.add<pointerUp2>("pointerUp2");
    registry.add<UPpoint>("UPpoint");
    registry.add<WaitPointer>("WaitPointer");
    registry.add<checkThis>("checkThis");
    registry.add<HeroSenses>("HeroSenses");
    registry.add<doorOpen>("doorOpen");
    registry.add<EndingTalk>("EndingTalk");
    registry.add<CreditsRoll>("CreditsRoll");
}
