#pragma once
#include <string>

#include "platform/core/FileAccess.h"

namespace engine {

/// How long an Ogg Vorbis stream plays, read from its pages without decoding it: the sample rate
/// of its identification header and the sample position (granule) of its last page. The silent
/// device needs only lengths, as it takes a WAV's from its header; a run without a mixer (a
/// headless run of the web build, whose music is Ogg Vorbis) reads them this way.
class OggVorbisLength {
  public:
    /// The seconds of the stream in bytes; throws AssetError "cannot read sound 'NAME': WHY"
    /// when it is no Ogg Vorbis stream or has no page that ends a packet.
    static float seconds(const FileAccess::Bytes& bytes, const std::string& name);
};

}  // namespace engine
