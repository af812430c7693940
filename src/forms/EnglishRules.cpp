#include "forms/EnglishRules.h"

#include <algorithm>

namespace brixtel::english {
namespace {

bool vowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

bool ends_with(std::string_view word, std::string_view end) {
  return word.size() >= end.size() && word.substr(word.size() - end.size()) == end;
}

// A consonant before a final y or o: the y becomes ie, the o takes -es.
bool consonant_before_last(std::string_view word) {
  return word.size() >= 2 && !vowel(word[word.size() - 2]);
}

// Runs of vowels (y counts after the first letter), a silent final e left out.
int syllables(std::string_view word) {
  int runs = 0;
  bool in_run = false;
  for (size_t i = 0; i < word.size(); ++i) {
    const bool v = vowel(word[i]) || (i > 0 && word[i] == 'y');
    if (v && !in_run) ++runs;
    in_run = v;
  }
  if (runs > 1 && word.size() > 2 && word.back() == 'e' && !vowel(word[word.size() - 2])) --runs;
  return std::max(runs, 1);
}

// One syllable ending consonant-vowel-consonant (not w, x or y): the final
// consonant is doubled before -ed, -ing, -er, -est (stop, big).
bool doubles_final(std::string_view word) {
  const size_t n = word.size();
  if (n < 3 || syllables(word) != 1) return false;
  const char last = word[n - 1];
  if (vowel(last) || last == 'w' || last == 'x' || last == 'y') return false;
  return vowel(word[n - 2]) && !vowel(word[n - 3]) && word[n - 3] != 'y' &&
         !(word[n - 3] == 'u' && n >= 4 && word[n - 4] == 'q');
}

// word + ending, with the y, e and doubling rules every vowel ending shares.
std::string with_vowel_ending(std::string_view word, std::string_view ending) {
  std::string out(word);
  if (out.back() == 'y' && consonant_before_last(word) && ending[0] != 'i') {
    out.back() = 'i';
  } else if (out.back() == 'e' && ending[0] == 'e') {
    out.pop_back();
  } else if (doubles_final(word)) {
    out.push_back(out.back());
  }
  return out.append(ending);
}

}  // namespace

bool plain_word(std::string_view word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string noun_plural(std::string_view noun) {
  std::string out(noun);
  if (ends_with(noun, "s") || ends_with(noun, "x") || ends_with(noun, "z") || ends_with(noun, "ch") ||
      ends_with(noun, "sh"))
    return out + "es";
  if (noun.back() == 'y' && consonant_before_last(noun)) return out.substr(0, out.size() - 1) + "ies";
  return out + "s";
}

std::string third_person(std::string_view verb) {
  if (verb.back() == 'o' && consonant_before_last(verb)) return std::string(verb) + "es";
  return noun_plural(verb);
}

std::string past(std::string_view verb) { return with_vowel_ending(verb, "ed"); }

std::string present_participle(std::string_view verb) {
  std::string out(verb);
  if (ends_with(verb, "ie")) return out.substr(0, out.size() - 2) + "ying";
  if (verb.back() == 'e' && verb.size() > 2 && !ends_with(verb, "ee") && !ends_with(verb, "oe") &&
      !ends_with(verb, "ye"))
    return out.substr(0, out.size() - 1) + "ing";
  if (doubles_final(verb)) out.push_back(out.back());
  return out + "ing";
}

std::vector<std::string> comparison(std::string_view adjective) {
  const int count = syllables(adjective);
  if (count > 2 || (count == 2 && adjective.back() != 'y')) return {};
  return {with_vowel_ending(adjective, "er"), with_vowel_ending(adjective, "est")};
}

}  // namespace brixtel::english
