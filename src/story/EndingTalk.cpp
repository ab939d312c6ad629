/*
 * Queues the whole scene as three delayed calls on the first frame; Gabriel's answer can also be
 * called early, so a flag keeps it from running twice.
 */
#include "story/EndingTalk.h"

namespace {
constexpr float gabrielSpeaksAfter = 6;
constexpr float creditsOfferedAfter = 9;
constexpr float creditsRollAfter = 30;
}  // namespace

void EndingTalk::onFirstFrame() {
    speakers->setEnabled(false);
    invoke("GabrielSpeaks", gabrielSpeaksAfter);
    invoke("OfferCredits", creditsOfferedAfter);
    invoke("RollCredits", creditsRollAfter);
}

void EndingTalk::GabrielSpeaks() {
    // After a press at 2 s the call queued for 6 s still arrives; without this check it would
    // start the voice again.
    if (gabrielSpoke_) return;
    gabrielSpoke_ = true;
    showSpeaker(speakers, "gabriel");
    play(voice);
    btnListen->setInteractable(false);
}

void EndingTalk::OfferCredits() {
    offer(btnNext);
}

void EndingTalk::RollCredits() {
    play(page);
    loadStoryScene("Credits");
}

void EndingTalk::describe(engine::Describer<EndingTalk>& d) {
    d.field("speakers", &EndingTalk::speakers)
        .field("voice", &EndingTalk::voice)
        .field("page", &EndingTalk::page)
        .field("btnNext", &EndingTalk::btnNext)
        .field("btnListen", &EndingTalk::btnListen)
        .operation("GabrielSpeaks", &EndingTalk::GabrielSpeaks)
        .operation("OfferCredits", &EndingTalk::OfferCredits)
        .operation("RollCredits", &EndingTalk::RollCredits);
}
