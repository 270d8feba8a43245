/*
 * Renders each score and writes it to a file named after it, replacing what was there.
 */
#include "tools/baker/sound/sounds.h"

#include <fstream>
#include <stdexcept>

#include "tools/baker/sound/recording.h"
#include "tools/baker/sound/repertoire.h"

namespace pomvel::baker {

void WriteSounds(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  std::vector<Score> scores = SoundEffects();
  scores.push_back(Music());
  for (const Score& score : scores) {
    const std::filesystem::path path = folder / (score.name + ".wav");
    std::ofstream file(path, std::ios::binary);
    // Flushing before the test makes a failed write show here instead of passing unnoticed when
    // the file closes.
    if (!(file << EncodeWav(Record(score)) << std::flush)) throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace pomvel::baker
