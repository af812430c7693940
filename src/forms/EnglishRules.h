// The regular inflections of English, for lower-case words of the letters
// a to z: what WordNet's exception lists leave to rules (plurals and third
// persons in -s/-es/-ies, -ed and -ing with a doubled final consonant or a
// dropped e, comparison in -er/-est). The irregular forms are not here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brixtel::english {

// The plural of a noun: boxes, studies, books.
std::string noun_plural(std::string_view noun);
// The third person singular of a verb: watches, tries, does, makes.
std::string third_person(std::string_view verb);
// The past (and past participle) of a regular verb: stopped, tried, played.
std::string past(std::string_view verb);
// The present participle: stopping, making, dying, seeing.
std::string present_participle(std::string_view verb);
// The comparative and superlative of a short adjective (one syllable, or
// two ending in y): bigger/biggest, happier/happiest; none for others.
std::vector<std::string> comparison(std::string_view adjective);

// Whether a word is a single run of the letters a to z, the only words the
// rules are meant for.
bool plain_word(std::string_view word);

}  // namespace brixtel::english
