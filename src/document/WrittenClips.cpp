/*
 * Remembers the digest and standing of each clip written and looks a pasted clip up by the same
 * digest. Digest key and table live in one object, created on first use and shared by both calls.
 * Only digests are stored, not the texts, so a long clip costs no more room than a short one.
 */
#include "document/WrittenClips.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <random>
#include <string_view>
#include <unordered_map>

namespace {
using Standing = DocumentStanding::Standing;

// Bits must lie between 1 and 63, since a shift by 64 is undefined; the rounds use 13 to 32.
std::uint64_t Rotate(std::uint64_t x, int bits) {
  return (x << bits) | (x >> (64 - bits));
}

// SipHash-2-4: a digest keyed so that whoever does not know the key cannot
// make two texts share one.
class KeyedDigest {
 public:
  KeyedDigest() {
    std::random_device device;
    // Two draws fill the upper and lower 32 bits of each key half.
    for (std::uint64_t& part : key_) part = (std::uint64_t{device()} << 32) | device();
  }

  std::uint64_t Of(std::string_view text) const {
    State state{key_[0] ^ 0x736f6d6570736575u, key_[1] ^ 0x646f72616e646f6du,
                key_[0] ^ 0x6c7967656e657261u, key_[1] ^ 0x7465646279746573u};
    const std::size_t whole = text.size() / 8 * 8;
    for (std::size_t at = 0; at < whole; at += 8) state.Take(Word(text.substr(at, 8)));
    // The length goes into the top byte, where only its low 8 bits fit: 300 leaves 44. At most 7
    // bytes remain for the places below, so they can't overlap it. A text of 19 bytes gives two
    // whole words and 3 leftover bytes.
    std::uint64_t last = std::uint64_t(text.size()) << 56;
    for (std::size_t at = whole; at < text.size(); ++at) {
      last |= std::uint64_t(static_cast<unsigned char>(text[at])) << (8 * (at - whole));
    }
    state.Take(last);
    state.v[2] ^= 0xff;
    for (int round = 0; round < 4; ++round) state.Round();
    return state.v[0] ^ state.v[1] ^ state.v[2] ^ state.v[3];
  }

 private:
  struct State {
    std::array<std::uint64_t, 4> v;
    void Round() {
      v[0] += v[1];
      v[1] = Rotate(v[1], 13) ^ v[0];
      v[0] = Rotate(v[0], 32);
      v[2] += v[3];
      v[3] = Rotate(v[3], 16) ^ v[2];
      v[0] += v[3];
      v[3] = Rotate(v[3], 21) ^ v[0];
      v[2] += v[1];
      v[1] = Rotate(v[1], 17) ^ v[2];
      v[2] = Rotate(v[2], 32);
    }
    void Take(std::uint64_t word) {
      v[3] ^= word;
      Round();
      Round();
      v[0] ^= word;
    }
  };

  static std::uint64_t Word(std::string_view bytes) {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < 8; ++i) {
      // The first byte goes lowest, whatever the machine's byte order.
      word |= std::uint64_t(static_cast<unsigned char>(bytes[i])) << (8 * i);
    }
    return word;
  }

  std::array<std::uint64_t, 2> key_{};
};

struct Kept {
  // Guards the table only. The digest is const once built, so texts are hashed before the lock is
  // taken.
  std::mutex lock;
  const KeyedDigest digest;
  std::unordered_map<std::uint64_t, Standing> clips;
};

Kept& Clips() {
  static Kept kept;
  return kept;
}
}  // namespace

void WrittenClips::Wrote(const std::string& clip, Standing standing) {
  Kept& kept = Clips();
  const std::uint64_t digest = kept.digest.Of(clip);
  const std::lock_guard<std::mutex> hold(kept.lock);
  // An existing entry is left as it was, which lets the next line compare both standings.
  const auto [entry, added] = kept.clips.emplace(digest, standing);
  if (!added) entry->second = DocumentStanding::Lesser(entry->second, standing);
}

Standing WrittenClips::StandingOf(const std::string& clip) {
  Kept& kept = Clips();
  const std::uint64_t digest = kept.digest.Of(clip);
  const std::lock_guard<std::mutex> hold(kept.lock);
  const auto found = kept.clips.find(digest);
  return found != kept.clips.end() ? found->second : Standing::kReceived;
}
