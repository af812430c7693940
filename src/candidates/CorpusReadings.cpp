/*
 * Feeds every word of the input files to the counting sinks twice, first as hashes with texts,
 * then as frequent words' numbers. Each reading builds a ParallelWords for its own call; when
 * files are read, a small WordSink turns the tokenizer's words into codes for it. first() has to
 * run before second(), which depends on the codes or the file stamps it left. Both report through
 * advance(), on one progress that spans the two readings.
 */
#include "candidates/CorpusReadings.h"

#include <filesystem>

#include "io/IoError.h"
#include "io/PathText.h"
#include "ngrams/WordHash.h"

namespace brixtel {

namespace {

constexpr int kReadings = 2;

// The first reading's words: their hashes and texts, the hashes kept too.
class HashedWords final : public WordSink {
 public:
  HashedWords(ParallelWords& out, KeptCodes& kept) : out_(out), kept_(kept) {}
  void word(std::string_view text, uint64_t hash) override {
    const uint64_t code = word_hash(hash);
    out_.add(code, text);
    kept_.add(code);
  }
  void boundary() override {
    out_.add(kBreak);
    kept_.add(kBreak);
  }

 private:
  ParallelWords& out_;
  KeptCodes& kept_;
};

// The second reading's words: the frequent ones' numbers; a break for any
// other, which no sequence found often enough holds.
class NumberedWords final : public WordSink {
 public:
  NumberedWords(ParallelWords& out, const FrequentWords& frequent) : out_(out), frequent_(frequent) {}
  void word(std::string_view text, uint64_t hash) override {
    const uint32_t number = frequent_.find(text, word_hash(hash));
    // The sinks know a break only as kBreak, so kNone is not handed on as a number.
    out_.add(number == FrequentWords::kNone ? kBreak : number);
  }
  void boundary() override { out_.add(kBreak); }

 private:
  ParallelWords& out_;
  const FrequentWords& frequent_;
};

}  // namespace

CorpusReadings::CorpusReadings(RunContext& ctx, const std::vector<std::string>& files, size_t keep_bytes)
    : ctx_(ctx), files_(files), kept_(keep_bytes), stamps_(files.size()) {
  std::vector<int64_t> sizes;
  // Each file is entered once per reading, reading by reading, so advance() finds it at reading *
  // files + file: with 3 files, file 1 of reading 1 is entry 4. A size that cannot be read counts
  // as 0 instead of failing here.
  for (int reading = 0; reading < kReadings; ++reading) {
    for (const std::string& name : files) {
      std::error_code ec;
      const auto size = std::filesystem::file_size(fs_path(name), ec);
      sizes.push_back(ec ? 0 : static_cast<int64_t>(size));
    }
  }
  ctx.progress.start(std::move(sizes), OverallProgress::Clock::now());
}

std::vector<int64_t> CorpusReadings::first(const std::vector<CountingSink*>& sinks) {
  ParallelWords out(sinks, true);
  HashedWords feed(out, kept_);
  std::vector<int64_t> file_words = read_files(0, out, feed);
  for (size_t i = 0; i < files_.size(); ++i)
    ctx_.log.WRITE_MSG("Input File Name: " + files_[i] + "\t" + std::to_string(file_words[i]) + " words", "", 0);
  return file_words;
}

void CorpusReadings::second(const std::vector<CountingSink*>& sinks, const FrequentWords& frequent) {
  ParallelWords out(sinks, false);
  if (kept_.held()) {
    second_from_memory(out, frequent);
    return;
  }
  NumberedWords feed(out, frequent);
  read_files(1, out, feed);
}

void CorpusReadings::second_from_memory(ParallelWords& out, const FrequentWords& frequent) {
  for (size_t i = 0; i < files_.size(); ++i) {
    out.start_file(static_cast<int32_t>(i));
    advance(1, i, 0);
    const size_t codes = kept_.codes_of(i);
    size_t done = 0;
    kept_.each_piece(i, [&](std::span<const uint64_t> piece) {
      ctx_.stop.check(RunPhase::kCandidates);
      for (const uint64_t code : piece) {
        // Only hashes were kept, so the lookup has no text to compare; a kept kBreak skips it and
        // goes on as a break.
        const uint32_t number = code == kBreak ? FrequentWords::kNone : frequent.find_hash(code);
        out.add(number == FrequentWords::kNone ? kBreak : number);
      }
      done += piece.size();
      advance(1, i, static_cast<double>(done) / static_cast<double>(codes));
    });
    // A file without codes gets no piece, so its end is reported here.
    if (codes == 0) advance(1, i, 1);
  }
  out.finish();
}

std::vector<int64_t> CorpusReadings::read_files(int reading, ParallelWords& out, WordSink& feed) {
  std::vector<int64_t> file_words;
  for (size_t i = 0; i < files_.size(); ++i) {
    if (reading == 0) {
      // Stamped before it is read, so that a change during the first reading also shows in the
      // second.
      stamps_[i] = stamp_of(files_[i]);
      kept_.start_file();
    } else {
      check_unchanged(i);
    }
    out.start_file(static_cast<int32_t>(i));
    advance(reading, i, 0);
    file_words.push_back(
        read_corpus_words(ctx_, files_[i], feed, [&](double fraction) { advance(reading, i, fraction); }));
    // Checked again after the reading, as the file may have changed while it was read.
    if (reading > 0) check_unchanged(i);
  }
  out.finish();
  return file_words;
}

// The file and its bytes within this reading; the percent and the time left
// of both.
void CorpusReadings::advance(int reading, size_t file, double fraction) {
  const int percent = static_cast<int>(fraction * 100);
  // percent_ starts at -1, so the first 0 is sent too; after that only a change of whole percent
  // is.
  if (percent != percent_) ctx_.host.set_progress(percent);
  percent_ = percent;
  if (!ctx_.progress.advance(static_cast<size_t>(reading) * files_.size() + file, fraction,
                             OverallProgress::Clock::now()))
    return;
  RunProgress report = ctx_.progress.report();
  report.file = static_cast<int32_t>(file + 1);
  report.files = static_cast<int32_t>(files_.size());
  report.bytes_total /= kReadings;
  // The total is already that of one reading, so the first reading's bytes come off in the second:
  // with files of 30 and 70 bytes, 200 becomes 100 and 115 done becomes 15.
  report.bytes_done -= reading * report.bytes_total;
  ctx_.host.set_run_progress(report);
}

void CorpusReadings::check_unchanged(size_t file) const {
  if (stamp_of(files_[file]) != stamps_[file])
    throw IoError("Cannot read", files_[file],
                  "the file changed between the two readings the candidates take; nothing was written");
}

}  // namespace brixtel
