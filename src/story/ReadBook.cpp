/*
 * Offers a button after a delay; pressing it shows a page, starts its voice and ends the
 * component.
 */
#include "story/ReadBook.h"

#include "platform/ui/Button.h"

namespace {
constexpr float bookOfferedAfter = 1;
}  // namespace

void ReadBook::onFirstFrame() {
    reading = false;
    anim->setEnabled(false);
    invoke("heroSpeakDelay", bookOfferedAfter);
}

void ReadBook::Info() {
    // The book opens once: a second press would call a reader that is gone.
    btnNext->setInteractable(false);
    showSpeaker(anim, "heroTalk");
    play(music2);
    // Comes last because it removes the object this component sits on. Unlike the dialogues that
    // use removeAfter, no wait is scheduled here.
    delayDestroy();
}

void ReadBook::heroSpeakDelay() {
    offer(btnNext);
}

void ReadBook::describe(engine::Describer<ReadBook>& d) {
    d.field("anim", &ReadBook::anim)
        .field("music1", &ReadBook::music1)
        .field("music2", &ReadBook::music2)
        .field("music3", &ReadBook::music3)
        .field("btnNext", &ReadBook::btnNext)
        .field("reading", &ReadBook::reading)
        .operation("Info", &ReadBook::Info)
        .operation("heroSpeakDelay", &ReadBook::heroSpeakDelay);
}
