#pragma once
#include "platform/audio/AudioSource.h"
#include "story/TutorialPointer.h"

/// A pointer that sounds from an audio source of its own: the hero's entry starts the hint and
/// plays `audio`; 1.9 s later the pointer stops the sound and removes itself.
class SourcePointer : public TutorialPointer {
  public:
    engine::Ref<engine::AudioSource> audio;

  protected:
    static constexpr float removedAfter = 1.9f;

    /// `removal`: the name of the removal operation, which differs from class to class.
    explicit SourcePointer(std::string_view removal)
        : TutorialPointer(true, PointerRemoval{removal, removedAfter}) {}

    void heroArrived() override;
    /// The removal: stops `audio` and removes the pointer.
    void stopAndRemove();

    template <class T>
    static void describePointer(engine::Describer<T>& d, std::string removal) {
        d.field("anim", &SourcePointer::anim)
            .field("audio", &SourcePointer::audio)
            .operation(std::move(removal), &SourcePointer::stopAndRemove);
    }
};

/// The arrow that points up the way.
class pointerUp final : public SourcePointer {
  public:
    pointerUp() : SourcePointer("destroyPointer") {}
    static void describe(engine::Describer<pointerUp>& d) { describePointer(d, "destroyPointer"); }
};

/// The arrow that points up the way, removed through ERasePointer.
class pointerUp2 final : public SourcePointer {
  public:
    pointerUp2() : SourcePointer("ERasePointer") {}
    static void describe(engine::Describer<pointerUp2>& d) { describePointer(d, "ERasePointer"); }
};
