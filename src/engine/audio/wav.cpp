/*
 * Converts between WAV bytes and float samples. Decoding leaves the parsing and the change of
 * format to SDL and keeps the file's rate and channels; encoding writes the header and 16-bit
 * values itself. Both ways turn values that aren't finite into 0 and clip the rest.
 */
#include "engine/audio/wav.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace engine {

Samples DecodeWav(std::string_view bytes) {
  SDL_AudioSpec format;
  Uint8* data = nullptr;
  Uint32 size = 0;
  // The 1 has SDL close the reader, also on failure.
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &data, &size)) {
    throw std::runtime_error(std::string("not a readable WAV file: ") + SDL_GetError());
  }
  // Frees SDL's buffer on every way out, including the throws below.
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, SDL_FreeWAV);
  if (format.channels > 2) throw std::runtime_error("a WAV file must be mono or stereo");
  if (size == 0) throw std::runtime_error("the WAV file holds no sound");

  SDL_AudioCVT toFloat;
  // Rate and channels are the same on both sides, so just the number format changes.
  if (SDL_BuildAudioCVT(&toFloat, format.format, format.channels, format.freq, AUDIO_F32SYS, format.channels,
                        format.freq) < 0) {
    throw std::runtime_error(std::string("unsupported WAV format: ") + SDL_GetError());
  }
  Samples samples{.channels = format.channels, .rate = format.freq};
  // SDL converts in place, so the buffer needs the largest size on the way: at a `len_mult` of 2,
  // 1000 bytes take 500 floats. The extra one covers a division that rounds down.
  samples.values.resize(static_cast<size_t>(size) * toFloat.len_mult / sizeof(float) + 1);
  std::memcpy(samples.values.data(), data, size);
  toFloat.buf = reinterpret_cast<Uint8*>(samples.values.data());
  toFloat.len = static_cast<int>(size);
  SDL_ConvertAudio(&toFloat);
  samples.values.resize(toFloat.len_cvt / sizeof(float));
  for (float& value : samples.values) value = std::isfinite(value) ? std::clamp(value, -1.f, 1.f) : 0.f;
  return samples;
}

namespace {

void Put(std::string& bytes, uint32_t value, int size) {
  // Lowest byte first, as WAV wants: 0x1234 is written as 34 12.
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

std::string EncodeWav(const Samples& samples) {
  const auto channels = static_cast<uint32_t>(samples.channels);
  const auto rate = static_cast<uint32_t>(samples.rate);
  const auto dataSize = static_cast<uint32_t>(samples.values.size() * 2);
  std::string bytes = "RIFF";
  // Counts what follows this field: 36 more bytes of header, then the data.
  Put(bytes, 36 + dataSize, 4);
  bytes += "WAVEfmt ";
  Put(bytes, 16, 4);
  Put(bytes, 1, 2);  // Whole numbers.
  Put(bytes, channels, 2);
  Put(bytes, rate, 4);
  // Bytes per second, then bytes per frame: 192000 and 4 for stereo at 48000 Hz.
  Put(bytes, rate * channels * 2, 4);
  Put(bytes, channels * 2, 2);
  Put(bytes, 16, 2);
  bytes += "data";
  Put(bytes, dataSize, 4);
  bytes.reserve(bytes.size() + dataSize);
  for (const float value : samples.values) {
    const float clipped = std::isfinite(value) ? std::clamp(value, -1.f, 1.f) : 0.f;
    // Scaling by 32767 keeps +1 within 16 bits; -1 becomes -32767.
    Put(bytes, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clipped * 32767.f))), 2);
  }
  return bytes;
}

}  // namespace engine
