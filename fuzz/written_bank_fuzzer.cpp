// libFuzzer entry over the bank a program reads from its area: the input is
// the written bank, the bytes after the area's header. Every input the
// decoder takes must be
//  - one encoding exactly: encoded again, it gives the input byte for byte;
//  - whole once written into an area, with its digest, and read back as the
//    program reads it at its start;
//  - a bank the test window starts on and takes a pupil's events on (drawn,
//    with the window's random draws, from the input's own hash) without a
//    fault the sanitizers see; one that never ends is libFuzzer's timeout.
// A program's area is digested, but nothing keeps a teacher from writing a
// bank of any shape and its digest into it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "bank/bank_layout.h"
#include "bank/written_bank.h"
#include "shell/user_events.h"
#include "test_window/bolk_prazno.h"
#include "test_window/random_source.h"
#include "test_window/test_face.h"

namespace {

using marvolin::UserAction;

void Require(bool holds) {
  if (!holds) {
    std::abort();
  }
}

class HashedDraws final : public marvolin::RandomSource {
 public:
  explicit HashedDraws(std::uint32_t seed) : engine_(seed) {}
  void Randomize() override {}
  float Next() override { return marvolin::UnitFloat(engine_); }
  std::uint32_t Number(std::uint32_t below) { return engine_() % below; }

 private:
  std::mt19937 engine_;
};

std::uint32_t Hash(std::span<const unsigned char> bytes) {
  std::uint32_t hash = 2166136261U;  // FNV-1a
  for (const unsigned char byte : bytes) {
    hash = (hash ^ byte) * 16777619U;
  }
  return hash;
}

marvolin::BankLayout LayoutOf(const marvolin::BankSource& source) {
  marvolin::BankLayout layout;
  for (std::size_t k = 0; k < layout.list1.size(); ++k) {
    layout.list1[k].assign(source.list1[k].begin(), source.list1[k].end());
  }
  for (std::size_t k = 0; k < layout.obqsnenie.size(); ++k) {
    layout.obqsnenie[k].assign(source.obqsnenie[k].begin(), source.obqsnenie[k].end());
    layout.picture1[k].assign(source.picture1[k].begin(), source.picture1[k].end());
    layout.picture_description[k] = std::string(source.picture_description[k]);
  }
  for (std::size_t i = 0; i < layout.settings.size(); ++i) {
    layout.settings[i] = std::string(source.settings[i]);
  }
  return layout;
}

void RequireWholeInAnArea(std::span<const unsigned char> written) {
  std::vector<unsigned char> area(marvolin::bank_area::kHeaderBytes + written.size());
  // The header as the build leaves it, then the tool's part.
  for (std::size_t i = 0; i < 4; ++i) {
    area[marvolin::bank_area::kLayoutAt + i] = static_cast<unsigned char>(marvolin::bank_area::kLayout >> (8U * i));
    area[marvolin::bank_area::kCapacityAt + i] = static_cast<unsigned char>(area.size() >> (8U * i));
  }
  marvolin::WriteBankArea(area, written, "fuzz");
  const auto bytes = marvolin::WrittenBytes(area, "fuzz");
  Require(bytes.has_value() && std::equal(bytes->begin(), bytes->end(), written.begin(), written.end()));
  Require(!marvolin::WrittenBytes(area, "other").has_value());
}

// A pupil's run: marks, pages, the evaluation, review pages, "Автор", and
// now and then the exit, as the toolkit would deliver them.
void RunEvents(const marvolin::BankSource& source, std::uint32_t seed) {
  HashedDraws draws(seed);
  marvolin::BOLK_Prazno window(source, draws);
  window.Form_Load();
  for (int step = 0; step < 64; ++step) {
    // The exit seldom, so that most runs reach the evaluation and the review.
    const std::uint32_t kind = draws.Number(128);
    marvolin::UserEvent event{UserAction::kExit, 0};
    if (kind < 50) {
      event = {UserAction::kOption1, static_cast<std::int16_t>(draws.Number(5))};
    } else if (kind < 80) {
      event = {UserAction::kCommand1, static_cast<std::int16_t>(draws.Number(2))};
    } else if (kind < 110) {
      event = {UserAction::kCommand2, static_cast<std::int16_t>(draws.Number(3))};
    } else if (kind < 127) {
      event = {UserAction::kAuthor, 0};
    }
    marvolin::Deliver(window, event);
    const marvolin::Score score = marvolin::ScoreOf(window.State());
    Require(score.right >= 0 && score.right <= score.total);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const unsigned char> written(data, size);
  const std::optional<marvolin::WrittenBank> bank = marvolin::WrittenBank::Decode(written);
  if (!bank) {
    return 0;
  }
  const std::vector<unsigned char> again = marvolin::EncodeBank(LayoutOf(bank->Source()), bank->ProgramName());
  Require(std::equal(again.begin(), again.end(), written.begin(), written.end()));
  RequireWholeInAnArea(written);
  RunEvents(bank->Source(), Hash(written));
  return 0;
}
