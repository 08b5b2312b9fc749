#pragma once

namespace qx {

// Whether closing a link plays the "Deconnect" cue. The sequences that end disconnected close
// quietly, so that their end plays the cue once.
enum class CloseCue { Play, Quiet };

}  // namespace qx
