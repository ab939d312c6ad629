#pragma once
#include "story/Dialogue.h"

/// The hero's book of lessons in a lesson scene: a second after the scene starts the book may
/// be opened (`btnNext`); opening it (Info) shows the page, the animator state "heroTalk", reads
/// it aloud and removes the component's object with its button. The scene's loader moves on.
class ReadBook final : public Dialogue {
  public:
    /// The animator of the page; off until Info.
    engine::Ref<engine::Animator> anim;
    /// Kept for scene data; nothing plays them.
    engine::Ref<engine::AudioSource> music1;
    engine::Ref<engine::AudioSource> music3;
    /// The page read aloud.
    engine::Ref<engine::AudioSource> music2;
    /// The button that opens the book, offered after 1 s.
    engine::Ref<engine::Button> btnNext;
    /// Kept for scene data; cleared before the first frame and read by nothing.
    bool reading = false;

    void onFirstFrame() override;

    /// Withdraws `btnNext`, shows the page, plays `music2` and removes the component's object.
    void Info();
    /// Offers `btnNext`; run by name 1 s after the start.
    void heroSpeakDelay();

    static void describe(engine::Describer<ReadBook>& d);
};
