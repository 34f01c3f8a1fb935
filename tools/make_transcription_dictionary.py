#!/usr/bin/python3
"""Generates data/Fendrel_eng_transcription.txt, the English pronunciation
dictionary of the transcriber.

The words come from Debian's British English word list (package wbritish),
their pronunciations from espeak-ng's British English voice (en-gb) through
the library's phoneme output in IPA. Each IPA phoneme is mapped onto the
ASCII phonetic code of the transcriber, and the stress marks are moved from
the vowel to the start of its syllable, as dictionaries print them:
espeak writes "wˈɔːkɪŋ", the dictionary holds "'wLkIN".

Words whose pronunciation the code cannot express (a Scottish "ch", a French
nasal vowel, more than one word) are left out and counted. Run from any
folder; missing Debian packages are installed first (as root). The output is
the same byte for byte on every run with the same package versions.

Usage: tools/make_transcription_dictionary.py [output file]
"""

import ctypes
import os
import re
import subprocess
import sys

WORD_LIST = "/usr/share/dict/british-english"
PACKAGES = ["wbritish", "libespeak-ng1", "espeak-ng-data"]
DEFAULT_OUTPUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data",
                              "Fendrel_eng_transcription.txt")

# IPA phoneme, as espeak-ng writes it -> the transcriber's code.
VOWELS = {
    "ɪ": "I", "i": "i", "iː": "J", "ɛ": "e", "e": "e", "a": "x", "æ": "x",
    "ɐ": "q", "ʌ": "A", "ɑː": "R", "ɒ": "P", "ɔ": "O", "ɔː": "L", "o": "o",
    "ʊ": "u", "u": "u", "uː": "H", "ɜː": "E:", "ə": "q",
    "eɪ": "eI", "aɪ": "aI", "ɔɪ": "OI", "aʊ": "au", "əʊ": "qu", "eə": "eq", "iə": "Iq",
    "ɪə": "Iq", "ʊə": "uq", "aɪə": "aIq", "aʊə": "auq", "əl": "ql",
}
# Dictionaries stress these as two syllables: "fire", "hour".
TRIPHTHONGS = {"aɪə", "aʊə"}
CONSONANTS = {
    "p": "p", "b": "b", "t": "t", "d": "d", "k": "k", "ɡ": "g", "g": "g", "f": "f",
    "v": "v", "s": "s", "z": "z", "h": "h", "m": "m", "n": "n", "w": "w", "l": "l",
    "ɹ": "r", "r": "r", "j": "j", "θ": "T", "ð": "D", "ʃ": "S", "ʒ": "Z",
    "tʃ": "C", "dʒ": "G", "ŋ": "N",
}
# espeak's British voice speaks the vowel of "after", "class" and "answer"
# (its phoneme "aa") short, as in the north of England; learners'
# dictionaries give the long vowel of the south.
BATH_PHONEME = "aa"
PRIMARY, SECONDARY = "ˈ", "ˌ"

# Consonant clusters that may begin an English syllable, in code letters: a
# stress mark moves back over the longest of them before its vowel.
ONSETS = {c for c in "pbtdkgfvszhmnwlrjTDSZCG"} | set(
    "pl pr pj bl br bj tr tj tw dr dj dw kl kr kj kw gl gr gj gw fl fr fj vj Tr Tw Tj "
    "Sr sp st sk sm sn sl sw sf sj mj nj lj hj zj spl spr spj str stj skr skw skj".split())

# Consonants after which an unstressed "ən" is printed as a syllabic "n"
# ("button", "garden", "lesson", "seven"): after a stressed vowel, or after
# "ʃ" and "ʒ" ("station", "television").
SYLLABIC_N_AFTER = set("tdszfvSZ")

# Function words whose forms the sentence rules expect in the dictionary:
# they weaken "the" and "to" before a consonant themselves and add the linking
# "r" to the weak "for" before a vowel. espeak reads a lone "a" as the name of
# the letter; the article is the weak "ə".
OVERRIDES = {"the": "DJ", "to": "tu", "for": "fq", "a": "q"}


class Unmappable(Exception):
    pass


class Phone:
    def __init__(self, code, vowel, stress="", syllables=0):
        self.code, self.vowel, self.stress, self.syllables = code, vowel, stress, syllables


def phones_of(ipa, mnemonics):
    """The phones of one word from espeak's IPA and its own phoneme names,
    both split at the phoneme separator."""
    phones = []
    for i, token in enumerate(ipa):
        stress = token[0] if token[:1] in (PRIMARY, SECONDARY) else ""
        phoneme = token[len(stress):]
        if not phoneme:
            if stress:
                raise Unmappable("stress without a phoneme")
            continue
        name = mnemonics[i].lstrip("',") if len(mnemonics) == len(ipa) else ""
        if name == BATH_PHONEME:
            phones.append(Phone("R", True, stress, 1))
        elif phoneme == "iə" and not stress:
            # Unstressed, it is two sounds: "area", "India", "material".
            phones.append(Phone("iq", True, "", 2))
        elif phoneme in VOWELS:
            phones.append(Phone(VOWELS[phoneme], True, stress, 2 if phoneme in TRIPHTHONGS else 1))
        elif phoneme in CONSONANTS and not stress:
            phones.append(Phone(CONSONANTS[phoneme], False))
        else:
            raise Unmappable(phoneme)
    return phones


def code_of(ipa, mnemonics=()):
    """The transcriber's code of one word, from espeak's IPA phonemes and
    phoneme names (lists of the same length, or no names); Unmappable when
    the code cannot express it."""
    phones = phones_of(ipa, list(mnemonics))
    vowels = [p for p in phones if p.vowel]
    if not vowels:
        raise Unmappable("no vowel")
    syllables = sum(p.syllables for p in vowels)

    # A citation form has one primary stress; the first secondary stress takes
    # its place when espeak gave none ("our"). Dictionaries mark a secondary
    # stress only before the primary one ("photograph").
    if not any(p.stress == PRIMARY for p in vowels):
        for p in vowels:
            if p.stress == SECONDARY:
                p.stress = PRIMARY
                break
    seen_primary = False
    for p in vowels:
        if seen_primary and p.stress == SECONDARY:
            p.stress = ""
        seen_primary = seen_primary or p.stress == PRIMARY

    for i, p in enumerate(phones):
        before = phones[i - 1] if i > 0 else None
        after = phones[i + 1] if i + 1 < len(phones) else None
        if p.code == "ql" and before and not before.vowel:
            p.code = "l"  # syllabic l: "table", "people"
        elif p.code == "q" and not p.stress and after and after.code == "n" and before and \
                before.code in SYLLABIC_N_AFTER and i >= 2 and phones[i - 2].vowel and \
                (phones[i - 2].stress or before.code in "SZ") and \
                (i + 2 == len(phones) or not phones[i + 2].vowel):
            p.code = ""  # syllabic n: "button", "important", "station"
        elif p.code == "I" and not p.stress and (after is None or after.vowel):
            p.code = "i"  # the "i" of "happy" and "video"
    phones = [p for p in phones if p.code]

    if syllables == 1:
        for p in phones:
            p.stress = ""  # one-syllable words carry no stress mark
    marks = {}  # phone index -> the mark before it
    for i, p in enumerate(phones):
        if not p.stress:
            continue
        start = i
        while start > 0 and not phones[start - 1].vowel and \
                "".join(q.code for q in phones[start - 1:i]) in ONSETS:
            start -= 1
        marks[start] = "'" if p.stress == PRIMARY else '"'
    return "".join(marks.get(i, "") + p.code for i, p in enumerate(phones))


class Espeak:
    class Voice(ctypes.Structure):
        _fields_ = [("name", ctypes.c_char_p), ("languages", ctypes.c_char_p),
                    ("identifier", ctypes.c_char_p), ("gender", ctypes.c_ubyte),
                    ("age", ctypes.c_ubyte), ("variant", ctypes.c_ubyte),
                    ("xx1", ctypes.c_ubyte), ("score", ctypes.c_int), ("spare", ctypes.c_void_p)]

    AUDIO_OUTPUT_RETRIEVAL = 1
    INITIALIZE_DONT_EXIT = 0x8000
    IPA = 0x02
    SEPARATOR = "_"  # between phonemes; a stress mark stays with its phoneme

    def __init__(self, language):
        self.lib = ctypes.CDLL("libespeak-ng.so.1")
        if self.lib.espeak_Initialize(self.AUDIO_OUTPUT_RETRIEVAL, 0, None,
                                      self.INITIALIZE_DONT_EXIT) <= 0:
            sys.exit("espeak-ng could not be initialised")
        voice = self.Voice()
        voice.languages = language.encode()
        if self.lib.espeak_SetVoiceByProperties(ctypes.byref(voice)) != 0:
            sys.exit("espeak-ng has no voice for " + language)
        self.lib.espeak_TextToPhonemes.restype = ctypes.c_char_p
        self.lib.espeak_TextToPhonemes.argtypes = [ctypes.POINTER(ctypes.c_void_p), ctypes.c_int,
                                                   ctypes.c_int]

    def phonemes(self, word, ipa):
        """The phonemes of a word, in IPA or as espeak's own phoneme names;
        a blank between words."""
        mode = (self.IPA if ipa else 0) | (ord(self.SEPARATOR) << 8)
        text = ctypes.create_string_buffer(word.encode())
        pointer = ctypes.c_void_p(ctypes.addressof(text))
        clauses = []
        while pointer.value:
            clauses.append(self.lib.espeak_TextToPhonemes(ctypes.byref(pointer), 0, mode).decode())
        return " ".join(clauses)

    def code(self, word):
        ipa = self.phonemes(word, True)
        if " " in ipa:
            raise Unmappable("more than one word")
        return code_of(ipa.split(self.SEPARATOR), self.phonemes(word, False).split(self.SEPARATOR))


def package_version(name):
    result = subprocess.run(["dpkg-query", "-W", "-f=${Status} ${Version}", name],
                            capture_output=True, text=True)
    fields = result.stdout.split()
    return fields[-1] if result.returncode == 0 and fields[:3] == ["install", "ok", "installed"] else None


def install_missing():
    missing = [p for p in PACKAGES if package_version(p) is None]
    if missing:
        print("Installing:", " ".join(missing))
        env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
        subprocess.run(["apt-get", "update", "-qq"], check=True, env=env)
        subprocess.run(["apt-get", "install", "-y", "-qq", "--no-install-recommends"] + missing,
                       check=True, env=env)


def read_words():
    """Words of plain ASCII letters, lower-case or capitalised, by key; the
    lower-case spelling wins over a capitalised one (polish over Polish)."""
    words = {}
    with open(WORD_LIST, encoding="utf-8") as f:
        for line in f:
            word = line.strip()
            if not re.fullmatch(r"[a-z]+|[A-Z][a-z]*", word):
                continue
            key = word.lower()
            if key not in words or word == key:
                words[key] = word
    return words


def main():
    output = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUTPUT
    install_missing()
    espeak = Espeak("en-gb")
    words = read_words()
    lines = []
    left_out = {}
    for key in sorted(words):
        if key in OVERRIDES:
            code = OVERRIDES[key]
        else:
            try:
                code = espeak.code(words[key])
            except Unmappable as e:
                left_out.setdefault(str(e), []).append(key)
                continue
        lines.append(f"{len(lines) + 1}\t{key}\t{code}\n")
    with open(output, "w", encoding="ascii", newline="\n") as f:
        f.writelines(lines)
    print(f"{len(lines)} words written to {os.path.normpath(output)}")
    print(f"{sum(len(v) for v in left_out.values())} words left out:")
    for reason, keys in sorted(left_out.items(), key=lambda item: -len(item[1])):
        print(f"  {reason!r}: {len(keys)} ({', '.join(keys[:6])}{', ...' if len(keys) > 6 else ''})")
    for p in PACKAGES:
        print(f"{p} {package_version(p)}")


if __name__ == "__main__":
    main()
