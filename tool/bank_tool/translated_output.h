#pragma once

#include <ostream>
#include <streambuf>
#include <string>

namespace marvolin {

// Puts a stream's lines through `translate` on their way to the stream's
// own buffer, whole lines only: a message is translated as one. Set into a
// stream for as long as the object lives.
class TranslatedOutput : public std::streambuf {
 public:
  using Translate = std::string (*)(const std::string&);
  TranslatedOutput(std::ostream& stream, Translate translate);
  TranslatedOutput(const TranslatedOutput&) = delete;
  TranslatedOutput& operator=(const TranslatedOutput&) = delete;
  TranslatedOutput(TranslatedOutput&&) = delete;
  TranslatedOutput& operator=(TranslatedOutput&&) = delete;
  ~TranslatedOutput() override;

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  void WriteLine();

  std::ostream& stream_;
  std::streambuf* target_;
  Translate translate_;
  std::string line_;
};

}  // namespace marvolin
