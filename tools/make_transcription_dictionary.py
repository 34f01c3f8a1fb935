#!/usr/bin/python3
"""Generates data/Fendrel_eng_transcription.txt, the English pronunciation
dictionary of the transcriber.

The words come from Debian's British English word list (package wbritish),
their pronunciations from espeak-ng's British English voice (en-gb) through
the library's phoneme output in IPA. Each IPA phoneme is mapped onto the
ASCII phonetic code of the transcriber, and the stress marks are moved from
the vowel to the start of its syllable, as dictionaries print them:
espeak writes "wˈɔːkɪŋ", the dictionary holds "'wLkIN".

Rules on whole words then correct espeak's codes with what the rest of the
list tells (a singular, a stem, the parts of a compound), and the override
list tools/transcription_overrides.txt, with a reason for each word, has the
last word; data/README lists them all.

Words whose pronunciation the code cannot express (a Scottish "ch", a French
nasal vowel, more than one word) are left out and counted, and so are the
names that espeak reads by its spelling rules where the CMU pronouncing
dictionary (Debian's package festlex-cmu) stresses them or has their
consonants otherwise. Abbreviations are written as the words they stand
for, or left out. Run from any folder; missing Debian packages are installed
first (as root). The output is the same byte for byte on every run with the
same package versions.

Usage: tools/make_transcription_dictionary.py [output file]
"""

import ctypes
import os
import re
import subprocess
import sys

WORD_LIST = "/usr/share/dict/british-english"
PACKAGES = ["wbritish", "libespeak-ng1", "espeak-ng-data", "festlex-cmu"]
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
PRIMARY, SECONDARY = "ˈ", "ˌ"

# Consonant clusters that may begin an English syllable, in code letters: a
# stress mark moves back over the longest of them before its vowel.
ONSETS = {c for c in "pbtdkgfvszhmnwlrjTDSZCG"} | set(
    "pl pr pj bl br bj tr tj tw dr dj dw kl kr kj kw gl gr gj gw fl fr fj vj Tr Tw Tj "
    "Sr sp st sk sm sn sl sw sf sj mj nj lj hj zj spl spr spj str stj skr skw skj".split())
# Onsets that only begin a word, in German loans: "schmaltz", "schlep".
WORD_ONSETS = ONSETS | {"Sl", "Sm", "Sn", "Sw"}


def is_onset(cluster, start):
    """Whether the consonants may begin a syllable, the first of them at
    index start of the word."""
    return cluster in (WORD_ONSETS if start == 0 else ONSETS)

# Consonants after which an unstressed "ən" is printed as a syllabic "n"
# ("button", "garden", "lesson", "seven"): after a stressed vowel, or after
# "ʃ" and "ʒ" ("station", "television").
SYLLABIC_N_AFTER = set("tdszfvSZ")

OVERRIDES_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                              "transcription_overrides.txt")

# Rules on espeak's phones, applied while a word's code is built; the table
# tests switch them off one at a time to show each one's work.
ONE_PRIMARY_STRESS = "one primary stress"
SCHWA_BEFORE_VOWEL = "schwa of -al- before a vowel"
SCHWA_AFTER_R = "schwa of -ral"
SCHWA_AFTER_GLIDE = "schwa of -l after w and j"
PHONE_RULES = frozenset({ONE_PRIMARY_STRESS, SCHWA_BEFORE_VOWEL, SCHWA_AFTER_R, SCHWA_AFTER_GLIDE})


class Unmappable(Exception):
    pass


class Phone:
    def __init__(self, code, vowel, stress="", syllables=0):
        self.code, self.vowel, self.stress, self.syllables = code, vowel, stress, syllables


def phones_of(ipa):
    """The phones of one word from espeak's IPA, split at the phoneme
    separator. espeak's British voice speaks the vowel of "after", "class"
    and "answer" short, as in the north of England, and so does its IPA:
    every such "a" is "x" here, and the rule bath_vowel gives the long vowel to the
    words that have it in the south."""
    phones = []
    for token in ipa:
        stress = token[0] if token[:1] in (PRIMARY, SECONDARY) else ""
        phoneme = token[len(stress):]
        if not phoneme:
            if stress:
                raise Unmappable("stress without a phoneme")
            continue
        if phoneme == "iə" and not stress:
            # Unstressed, it is two sounds: "area", "India", "material".
            phones.append(Phone("iq", True, "", 2))
        elif phoneme in VOWELS:
            phones.append(Phone(VOWELS[phoneme], True, stress, 2 if phoneme in TRIPHTHONGS else 1))
        elif phoneme in CONSONANTS and not stress:
            phones.append(Phone(CONSONANTS[phoneme], False))
        else:
            raise Unmappable(phoneme)
    return phones


def syllabic_n(phones, i):
    """Whether espeak's bare "n" at i is a syllable of its own ("liven")."""
    p = phones[i]
    return p.code == "n" and 0 < i and phones[i - 1].code in SYLLABIC_N_AFTER and \
        (i + 1 == len(phones) or not phones[i + 1].vowel)


def place_stress(phones, rules):
    """One primary stress, as a citation form has, and secondary stresses only
    before it, where dictionaries mark them ("photograph")."""
    vowels = [p for p in phones if p.vowel]
    primaries = [p for p in vowels if p.stress == PRIMARY]
    if ONE_PRIMARY_STRESS in rules:
        # espeak stresses some long words twice ("anticipation"); the last is
        # the main one, the others become secondary.
        for p in primaries[:-1]:
            p.stress = SECONDARY
        primaries = primaries[-1:]
    if not primaries:
        # The first secondary stress takes the primary's place when espeak
        # gave none ("our"), the first syllable when it gave no stress at all.
        stressed = [p for p in vowels if p.stress == SECONDARY]
        if stressed:
            stressed[0].stress = PRIMARY
        elif ONE_PRIMARY_STRESS in rules:
            vowels[0].stress = PRIMARY
    seen_primary = False
    for p in vowels:
        if seen_primary and p.stress == SECONDARY:
            p.stress = ""
        seen_primary = seen_primary or p.stress == PRIMARY
    if ONE_PRIMARY_STRESS in rules:
        # No secondary stress on the syllable right before the primary one
        # when an earlier syllable has one: "ˌreprɪzenˈteɪʃn".
        main = next(k for k, p in enumerate(vowels) if p.stress == PRIMARY)
        if main >= 2 and vowels[main - 1].stress == SECONDARY and \
                any(p.stress for p in vowels[:main - 1]):
            vowels[main - 1].stress = ""


def schwa_kept(phones, i, word):
    """Whether espeak's syllabic l at i keeps its schwa before the vowel
    after it: before the final vowel of -ly ("generally", "finally"), and
    where a vowel letter stands before the l ("socialist", "signalling"),
    but not after a consonant letter ("bottling", "settler")."""
    if i + 2 == len(phones):
        return True
    sounds = [k for k, p in enumerate(phones) if p.code in ("l", "ql")]
    letters = [m.start() for m in re.finditer(r"l+", word.lower())]
    if len(sounds) != len(letters):
        return False
    start = letters[sounds.index(i)]
    return start > 0 and word[start - 1].lower() in "aeiouy"


def code_of(ipa, rules=PHONE_RULES, word=""):
    """The transcriber's code of one word, from espeak's IPA phonemes and the
    word's spelling; Unmappable when the code cannot express it."""
    phones = phones_of(ipa)
    vowels = [p for p in phones if p.vowel]
    if not vowels:
        raise Unmappable("no vowel")
    syllables = sum(p.syllables for p in vowels)
    if ONE_PRIMARY_STRESS in rules:
        syllables += sum(syllabic_n(phones, i) for i in range(len(phones)))
    place_stress(phones, rules)

    for i, p in enumerate(phones):
        before = phones[i - 1] if i > 0 else None
        after = phones[i + 1] if i + 1 < len(phones) else None
        if p.code == "ql" and before and before.code == "j" and SCHWA_AFTER_GLIDE in rules and \
                re.search(r"ial(?:s|ly)?$", word.lower()):
            before.code, before.vowel = "i", True  # "bestial" 'bestiql, "celestial"
        elif p.code == "ql" and before and not before.vowel and \
                not (SCHWA_AFTER_R in rules and before.code == "r") and \
                not (SCHWA_AFTER_GLIDE in rules and before.code in ("w", "j")):
            # syllabic l: "table", "people", "bottling"; not after r, w and j,
            # where learners' dictionaries print the schwa ("moral" 'mPrql,
            # "equal" 'Jkwql, "spaniel" 'spxnjql)
            if SCHWA_BEFORE_VOWEL not in rules or not (after and after.vowel and
                                                       schwa_kept(phones, i, word)):
                p.code = "l"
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
                is_onset("".join(q.code for q in phones[start - 1:i]), start - 1):
            start -= 1
        marks[start] = "'" if p.stress == PRIMARY else '"'
    return "".join(marks.get(i, "") + p.code for i, p in enumerate(phones))


# ---------------------------------------------------------------------------
# Rules on whole words. espeak reads each word alone; these rules correct its
# code with what the rest of the word list tells (a singular, a stem, the
# parts of a compound). Each takes the word, its code and the Lexicon and
# returns the code; they run in the order of WORD_RULES over every word.

CODE_VOWELS = ["aIq", "auq", "E:", "eI", "aI", "OI", "au", "qu", "Iq", "eq", "uq"] + \
    list("iIJexaARoOLPuHEq")
STRESS_MARKS = "'\""
VOICELESS = set("ptkfTsSC")


def units(code):
    """A code cut into its sounds and stress marks, diphthongs whole."""
    out, i = [], 0
    while i < len(code):
        for v in CODE_VOWELS:
            if code.startswith(v, i):
                out.append(v)
                i += len(v)
                break
        else:
            out.append(code[i])
            i += 1
    return out


def is_vowel(unit):
    return unit in CODE_VOWELS


def unmarked(code):
    return code.replace("'", "").replace('"', "")


class Lexicon:
    """What the word rules may ask about other words: the word list's
    spellings by key, the codes of all of them as espeak, the override list
    and the rules run so far give them, and whether espeak's own
    pronunciation list holds a word."""

    def __init__(self, words, codes, espeak_knows=lambda word: False):
        self.words, self.codes, self.espeak_knows = words, codes, espeak_knows

    def code(self, word):
        return self.codes.get(word)


# The words with the long "a" of "bath" in the south of England, where the
# north keeps the short "a" of "trap": the lexical set BATH of J. C. Wells,
# Accents of English (Cambridge University Press, 1982), vol. 1, as British
# learners' dictionaries print it. The long vowel stands before f, th, s and
# a nasal with another consonant in a closed set of words and the words
# made from them; other words with the same letters have the short vowel
# ("fantasy", "plastic", "pasta", "classic", "passive", "mascot"). A stem
# is given with its "a" (or "au") of the long vowel in capitals where it
# has more than one.
BATH_STEMS = """
    after aft abAft aslAnt craft daft draft draught graft haft raft shaft chaff staff distaff laugh
    laughter half behalf calf calves halve calve giraffe graph
    bath path lath rather lather
    ask bask cask flask mask task masque basket casket rascal
    blast cast caste castle castor fast fasten ghastly aghAst last mast master mastery
    nasty past pastor pastorate pasture pasturage pastoral pastime pasteurise pasteurisation
    plaster vast disaster disastrous contrast repast avAst bastard flabbergAst
    class glass grass brass pass surpass clasp gasp grasp hasp rasp raspberry
    classy glassy grassy brassy chancy crafty draughty raspy
    advAnce advAntage vantage answer aunt auntie aunty branch blanch ranch chance chancel
    chancellor chancellery chancery chant enchant enchantress command commando demand remand
    countermand reprimand slander slanderous dance enhance glance grant lance lancet plant
    supplant implant implantation transplAnt transplAntation prance slant trance avalAnche
    chandler
    example sample passerby passersby epitAph cenotAph
""".split()
# The names with the long vowel, each a name of its own: the rule reaches a
# name only through this list, never through a stem or a word inside it, so
# that a name made of other letters ("Francisca", "Lancaster") keeps the
# vowel of its own reading.
BATH_NAMES = """
    alexAnder alexAndra alexAndria belfAst falstAff france frances francis glasgow grafton kraft
    lancelot newcAstle passover ticketmAster
""".split()
# Stems that take any first part, as in "photograph", "handicraft", "podcast"
# and "headmaster", and any last part, as in "aftermath".
BATH_ANY_HEAD = {"graph", "craft", "master", "class", "glass", "grass"}
BATH_ANY_TAIL = {"after"}
# First parts before a stem that are no words of the list.
BATH_PREFIXES = {"re", "un", "mis", "dis", "de", "en", "im", "sub", "sup", "sur", "fore", "out",
                 "over", "under", "counter", "down", "by", "up", "per", "tele", "simul"}
# Endings of the words made from a stem that keep its vowel: "classes",
# "passable", "dancer", "answerable", "castaways" (not "classic", "passage").
BATH_ENDINGS = re.compile(r"(?:e?s|e?d|ings?|ers?|est|ly|ness|less|ful|ments?|abl[ey]|wards?|ish|"
                          r"is(?:e|es|ed|ing)|s?m[ae]n(?:ship)?|ees?)*")
# The consonant letters after the vowel, and the sounds espeak gives them.
BATH_CONSONANTS = [(re.compile(r"u?(?:lf|ff?|gh|ph)"), {"f"}), (re.compile(r"lv"), {"v"}),
                   (re.compile(r"th"), {"T", "D"}), (re.compile(r"s"), {"s", "z"}),
                   (re.compile(r"u?n[cdtgs]"), {"n", "N"}), (re.compile(r"mp"), {"m"})]


def bath_stems(stems):
    """The stems of the set by spelling, each with the index of its vowel."""
    out = {}
    for stem in stems:
        capital = next((k for k, c in enumerate(stem) if c.isupper()), stem.find("a"))
        out[stem.lower()] = capital
    return out


BATH_STEM_VOWELS = bath_stems(BATH_STEMS)
BATH_NAME_VOWELS = bath_stems(BATH_NAMES)


def bath_head(head, sounds, lexicon):
    """Whether a first part may stand before a stem of the set: prefixes
    ("re", "out") and listed words of three letters or more whose sounds
    begin the sounds of the word ("broadcast", "rebroadcast", "grasshopper",
    "wastebasket"); after a prefix the sounds are not known any longer."""
    if head == "" or head in BATH_PREFIXES:
        return True
    for k in range(len(head) - 1, 1, -1):
        part, rest = head[:k], head[k:]
        if part in BATH_PREFIXES and bath_head(rest, None, lexicon):
            return True
        part_code = lexicon.code(part) if k >= 3 and part in lexicon.words and \
            not is_name(part, lexicon) else None
        if part_code:
            n = len(plain_sounds(part_code))
            if sounds is None or part_sounds(sounds[:n], part_code) and \
                    bath_head(rest, sounds[n:], lexicon):
                return True
    part_code = lexicon.code(head) if len(head) >= 3 and head in lexicon.words and \
        not is_name(head, lexicon) else None
    return bool(part_code) and (sounds is None or
                                part_sounds(sounds[:len(plain_sounds(part_code))], part_code))


def plain_sounds(code):
    """The sounds of a code without stress marks, the two "a" vowels of
    "trap" and "bath" as one."""
    return ["x" if x == "R" else x for x in units(code) if x not in STRESS_MARKS]


def part_sounds(sounds, part_code):
    """Whether the sounds are those of a part of a compound, allowing what
    joining changes: a weak vowel for a full one ("grassland" -lqnd), the
    "i" of "happy" for "J" ("passkey"), ŋ for n ("sunglasses")."""
    part = plain_sounds(part_code)
    return len(sounds) == len(part) and all(
        a == b or a == "q" and is_vowel(b) or {a, b} in ({"i", "J"}, {"N", "n"})
        for a, b in zip(sounds, part))


BATH_ENDING, BATH_COMPOUND = "ending", "compound"


def bath_tail(tail, code, lexicon):
    """How the letters after a stem keep its vowel: as endings ("classes",
    "answerable"), or as endings and the second part of a compound whose
    sounds end the word's code ("classroom", "passersby", "castaway");
    None when they do not."""
    if BATH_ENDINGS.fullmatch(tail):
        return BATH_ENDING
    for k in range(len(tail)):
        ending, rest = tail[:k], tail[k:]
        if not BATH_ENDINGS.fullmatch(ending):
            continue
        rest_code = lexicon.code(rest) if len(rest) >= 2 and rest in lexicon.words and \
            not is_name(rest, lexicon) else None
        if rest_code and part_sounds(plain_sounds(code)[-len(plain_sounds(rest_code)):],
                                     rest_code):
            return BATH_COMPOUND
    return None


def bath_letters(word, code, lexicon):
    """The letters of the word that have the long vowel of "bath", by index:
    a stem of the set, after prefixes or other words and before endings or
    another word. With each, whether it is the first part of a compound
    and so must carry the word's main stress ("castaway", not "castrate" or
    "commandant"). A name has it only where the list of names holds it,
    alone or with a plural "s" ("Passovers")."""
    if is_name(word, lexicon):
        return [(vowel, BATH_ENDING) for name, vowel in BATH_NAME_VOWELS.items()
                if word in (name, name + "s")]
    found = {}
    sounds = plain_sounds(code)
    for stem, vowel in BATH_STEM_VOWELS.items():
        forms = [stem]
        if stem.endswith("e"):
            forms.append(stem[:-1])  # "dancing", "chanced"
        if stem.endswith("y"):
            forms.append(stem[:-1] + "i")  # "nastier", "classiness"
        for form in forms:
            start = word.find(form)
            while start >= 0:
                tail = word[start + len(form):]
                kind = BATH_ENDING if stem in BATH_ANY_TAIL else bath_tail(tail, code, lexicon)
                if form != stem and (kind != BATH_ENDING or
                                     stem.endswith("e") and tail[:1] not in ("e", "i", "a")):
                    kind = None
                if kind and (stem in BATH_ANY_HEAD or bath_head(word[:start], sounds, lexicon)):
                    if found.get(start + vowel) != BATH_ENDING:
                        found[start + vowel] = kind
                start = word.find(form, start + 1)
    return sorted(found.items())


def bath_vowel(word, code, lexicon):
    """The long vowel of "bath" in the words of the set and the words made
    from them: "class" klRs, "advance" qd'vRns, "photograph", "broadcast"
    (espeak speaks them all short: klxs). The vowel is the "a" of the stem
    followed by the sounds of the consonants after it; where the word has
    several such vowels, the one at the same place among them. A name has
    it only from the list of names ("France", "Kraft"), not from a stem
    inside it ("Lancaster")."""
    u = units(code)
    for k, kind in bath_letters(word, code, lexicon):
        after = word[k + 1:]
        for letters, sounds in BATH_CONSONANTS:
            if letters.match(after):
                break
        else:
            continue
        # an "a" of "ea" and "oa" is no vowel of its own ("toastmaster")
        letter_sites = [j for j in range(len(word)) if word[j] == "a" and
                        word[j - 1:j] not in ("e", "o") and letters.match(word[j + 1:])]
        sound_sites = [j for j in range(len(u)) if u[j] in ("x", "R") and
                       after_of(u, j) in sounds]
        if k not in letter_sites:
            continue
        if len(letter_sites) == len(sound_sites):
            site = sound_sites[letter_sites.index(k)]
        elif len(letter_sites) - letter_sites.index(k) <= len(sound_sites):
            # counted from the end where a first part reads its "a" otherwise:
            # "wastebasket"
            site = sound_sites[letter_sites.index(k) - len(letter_sites)]
        else:
            continue
        if kind == BATH_COMPOUND and \
                primary_index(code) != sum(x not in STRESS_MARKS for x in u[:site]):
            continue
        u[site] = "R"
    return "".join(u)


def devoiced_ending(word, code, lexicon):
    """A final -s or -ed after a voiceless consonant is voiceless too:
    "graphs" grRfs, "faced" feIst (espeak voices some: grRfz, feIsd)."""
    if len(code) >= 2 and code[-2] in VOICELESS:
        if code[-1] == "z" and word.endswith("s"):
            return code[:-1] + "s"
        if code[-1] == "d" and word.endswith("d"):
            return code[:-1] + "t"
    return code


# The vowel of an unstressed singular ending, by its spelling.
SINGULAR_ENDINGS = {"is": "I", "us": "q", "as": "q", "os": "P"}


def singular_s(word, code, lexicon):
    """A singular in -is, -as, -os or -us ends in s, not in the z of a
    plural: "versus" 'vE:sqs, "mantis", "ethos" 'JTPs. A word counts as a
    singular when the word without its "s" is neither in the word list nor in
    espeak's own list ("pyjamas" stays, espeak knows "pyjama"), and its last
    syllable is weak ("whereas" and "overseas" keep their z)."""
    ending = word[-2:]
    if ending not in SINGULAR_ENDINGS or word[-3:-2] == ending[0]:
        return code
    u = units(code)
    if len(u) < 3 or u[-1] != "z" or u[-2] not in ("I", "i", "q", "qu") or \
            (u[-2] == "qu") != (ending == "os"):
        return code
    vowels = [k for k, x in enumerate(u) if is_vowel(x)]
    last_mark = max((k for k, x in enumerate(u) if x in STRESS_MARKS), default=-1)
    if len(vowels) < 2 or last_mark > vowels[-2]:
        return code  # one syllable ("his", "was"), or a stressed last syllable
    singular = word[:-1]
    if singular in lexicon.words or lexicon.espeak_knows(singular):
        return code
    return "".join(u[:-2]) + SINGULAR_ENDINGS[ending] + "s"


def primary_index(code):
    """The index, among the code's sounds, of the vowel with the primary
    stress (-1 when there is none)."""
    pending, n = False, 0
    for x in units(code):
        if x == "'":
            pending = True
            continue
        if x == '"':
            continue
        if pending and is_vowel(x):
            return n
        n += 1
    return -1


def remark(code):
    """The code with each stress mark moved to the start of its syllable
    again, after a rule changed the consonants before a stressed vowel."""
    sounds, marks, pending = [], {}, ""
    for x in units(code):
        if x in STRESS_MARKS:
            pending = x
            continue
        if pending and is_vowel(x):
            marks[len(sounds)] = pending
            pending = ""
        sounds.append(x)
    placed = {}
    for i, mark in marks.items():
        start = i
        while start > 0 and not is_vowel(sounds[start - 1]) and \
                is_onset("".join(sounds[start - 1:i]), start - 1):
            start -= 1
        placed[start] = mark
    return "".join(placed.get(i, "") + x for i, x in enumerate(sounds))


# Prefixes whose n stays n before k and g, by spelling and the code of their
# syllable; they may follow dis-, re-, mis-, non- or un-.
N_PREFIXES = [("in", "I"), ("en", "[eI]"), ("un", "A"), ("con", "k[qP]"), ("non", "nP")]
OUTER_PREFIXES = [("", ""), ("dis", "dIs"), ("re", "r[IJ]"), ("mis", "mIs"), ("non", "nPn"),
                  ("un", "An"), ("in", "In")]


def prefix_n(word, code, lexicon):
    """The n of the prefixes in-, en-, un-, con- and non- stays n before k
    and g unless the prefix carries the main stress, as learners'
    dictionaries print it: "include" In'klHd, "conclude", "unclear",
    "inconceivable" "Inkqn'sJvqbl, but "increase" 'INkrJs, "concrete"
    'kPNkrJt (espeak assimilates them all: IN'klHd). A con- with a secondary
    stress is the stressed first syllable of its stem and keeps its ŋ:
    "congregation" "kPNgrI'geISn; so does one with a full vowel after in-:
    "incongruity" InkPN'grHIti, but "inconclusive" Inkqn'klHsIv."""
    if "'" not in code:
        return code  # one syllable: "ink", "conk"
    for outer, outer_code in OUTER_PREFIXES:
        for prefix, vowel in N_PREFIXES:
            if not word.startswith(outer + prefix):
                continue
            lead = r"[\"']?%s" % outer_code if outer else ""
            m = re.match(r"%s(['\"]?)%sN(?=[\"']?[kg])" % (lead, vowel), code)
            if m and (m.group(1) == "" or m.group(1) == '"' and prefix != "con") and \
                    not (outer == "in" and m.group(0).endswith("PN")):
                # and the n of a second prefix: "inconclusive"
                return prefix_n(word, code[:m.end() - 1] + "n" + code[m.end():], lexicon)
    return code


# Endings after which a stem's final "ng" stays ŋ: "banged", "stinger".
NG_ENDINGS = {"ed": "d", "er": "q", "ers": "qz", "ing": "IN", "ings": "INz", "ish": "IS",
              "est": "Ist"}
# The comparatives of these keep their g, as English has it: "longer".
NG_COMPARATIVES = {"long", "strong", "young"}


def stem_ng(word, code, lexicon):
    """ŋ without g in a word made from a stem ending in "ng" ("banged"
    bxNd, "stinger", "hangover", "ringleader"); espeak reads the letters as
    in "finger". An -er or -est word counts as made from its stem when the
    stem is a verb (its -ing form is listed: "hunger" is not made from
    "hung") or an adjective (its -est form is listed); a compound when its
    code is the codes of its parts."""
    plain = unmarked(code)
    if "Ng" not in plain:
        return code
    for i in range(2, len(word) - 1):
        if word[i - 2:i] != "ng":
            continue
        stem, rest = word[:i], word[i:]
        stem_code = lexicon.code(stem)
        if not stem_code or not unmarked(stem_code).endswith("N"):
            continue
        if rest in NG_ENDINGS:
            if rest in ("er", "ers", "est") and (
                    stem in NG_COMPARATIVES or
                    (stem + "ing" not in lexicon.words and stem + "est" not in lexicon.words)):
                continue
            rest_code = NG_ENDINGS[rest]
        elif len(rest) >= 3 and rest in lexicon.words:
            rest_code = unmarked(lexicon.code(rest) or "")
        else:
            continue
        if plain == unmarked(stem_code) + "g" + rest_code:
            return without_sound(code, len(unmarked(stem_code)))
    return code


def without_sound(code, index):
    """The code without the character at index of its unmarked form; a
    stress mark before it moves to the next sound ("hAN'gquvq" hAN'quvq)."""
    seen = -1
    for k, c in enumerate(code):
        if c not in STRESS_MARKS:
            seen += 1
            if seen == index:
                return code[:k] + code[k + 1:]
    raise IndexError(index)


def trans_z(word, code, lexicon):
    """trans- is "trxnz" before a voiced consonant and before "a" and "i", as
    learners' dictionaries print it first: "translate" trxnz'leIt, "transit"
    'trxnzIt (espeak: trxn'sleIt), but "transfer", "transport"."""
    if not re.match(r"trans(?:[aibdglmnrvw])", word) or word.startswith("transs"):
        return code
    m = re.match(r"([\"']?tr[xR]n[\"']?)s", code)
    if not m:
        return code
    return remark(code[:m.end() - 1] + "z" + code[m.end():])


# Sounds at the meeting of a compound's parts that espeak assimilates; each
# part keeps its own: (espeak's, the part's).
JUNCTION_CHANGES = {("N", "n"), ("s", "z"), ("z", "s")}
# Prefixes that are also words: they do not begin compounds ("transit",
# "disease").
PREFIX_WORDS = {"con", "dis", "mis", "non", "trans"}
VOICED_SOUNDS = set("bdgvDZGmnNlrwj")
# The words of two letters that begin compounds: "ongoing", "oncoming",
# "income" (but "increase" and "inquest" are none).
SHORT_FIRST_PARTS = {"in", "on"}
# The sounds before which a compound's first part keeps its final z: the
# voiced ones and p, f, k and h ("salespeople", "townsfolk", "wisecrack",
# "hogshead"); not t and s ("spastic" is no "spas" and "tic"), nor the c of
# -scape ("landscape").
Z_BEFORE = VOICED_SOUNDS | set("pfkh")
INFLECTIONS = ["ing", "ed", "es", "s", "er", "ers", "est", "ly"]


def inflection_of(word, lexicon):
    """The listed word that the word inflects ("banking": "bank"), or None."""
    for ending in INFLECTIONS:
        if word.endswith(ending) and len(word) > len(ending) + 2:
            stem = word[:-len(ending)]
            for candidate in (stem, stem + "e", stem[:-1] if stem[-1:] == stem[-2:-1] else None):
                if candidate and candidate in lexicon.words:
                    return candidate
    return None


def is_name(word, lexicon):
    spelling = lexicon.words.get(word, word)
    return spelling[:1].isupper()


def with_stem(code, old_stem, new_stem):
    """The code with the sounds of its stem changed as a rule changed the
    stem's own code, when it begins with them."""
    if not old_stem or old_stem == new_stem:
        return code
    old = [x for x in units(old_stem) if x not in STRESS_MARKS]
    new = [x for x in units(new_stem) if x not in STRESS_MARKS]
    u = units(code)
    places = [k for k, x in enumerate(u) if x not in STRESS_MARKS]
    if len(old) != len(new) or [u[k] for k in places[:len(old)]] != old:
        return code
    for k, x in zip(places, new):
        u[k] = x
    return remark("".join(u))


def compound_junction(word, code, lexicon):
    """A compound of two listed words keeps the sounds of its parts where
    they meet: "sunglasses" 'sAnglRsIz, "pancake", "doomsday" 'dHmzdeI
    (espeak: 'sANglRsIz, 'pxNkeIk, 'dHmsdeI). A word counts as such a
    compound when the rest of its code is the parts' codes and the first part
    carries the main stress, as in compound nouns; names, inflected forms
    ("banking" is not "ban" + "king"), words that split another way without a
    change ("gravestone" is "grave" + "stone") and prefixes that are words
    ("transit", "concord") are left alone. A z comes back only before a voiced
    sound ("landscape" keeps its s). The n comes back where the second part
    carries the main stress too, as learners' dictionaries print "mankind"
    mxn'kaInd and "vainglorious"; an s or z does not. An inflected form
    follows its stem ("downgraded")."""
    if is_name(word, lexicon):
        return code
    stem = inflection_of(word, lexicon)
    if stem:  # "downgraded" follows "downgrade"
        return with_stem(code, lexicon.code(stem),
                         compound_junction(stem, lexicon.code(stem) or "", lexicon))
    sounds = [x for x in units(code) if x not in STRESS_MARKS]
    splits = []
    for i in range(2, len(word) - 2):
        first, second = word[:i], word[i:]
        if first in PREFIX_WORDS or first not in lexicon.words or second not in lexicon.words or \
                i == 2 and (first not in SHORT_FIRST_PARTS or len(second) < 4 or
                            second.startswith(("crease", "quest"))):
            continue
        head = [x for x in units(lexicon.code(first) or "") if x not in STRESS_MARKS]
        tail = [x for x in units(lexicon.code(second) or "") if x not in STRESS_MARKS]
        if head and tail and len(head) + len(tail) == len(sounds):
            if head + tail == sounds:
                return code
            splits.append((first, head, tail))
    for first, head, tail in splits:
        second = word[len(first):]
        parts = head + tail
        # the consonants between the last vowel of the first part and the
        # first vowel of the second
        start = max((k for k, x in enumerate(head) if is_vowel(x)), default=-1) + 1
        end = len(head) + next((k for k, x in enumerate(tail) if is_vowel(x)), len(tail))
        changes = [k for k in range(len(sounds)) if sounds[k] != parts[k]]
        if not changes or not all(start <= k < end and (sounds[k], parts[k]) in JUNCTION_CHANGES
                                  for k in changes):
            continue
        if any(parts[k] == "z" and (k + 1 == len(parts) or parts[k + 1] not in Z_BEFORE and
                                    not is_vowel(parts[k + 1]) or second.startswith("cape"))
               for k in changes):
            continue
        if any(parts[k] == "n" for k in changes) and stem_ng(word, code, lexicon) != code:
            continue  # "hangout" is "hang" + "out", not "han" + "gout"
        if primary_index(code) >= len(head) and any(parts[k] != "n" for k in changes):
            continue  # s and z only where stressed as a compound: "mankind" keeps n
        out, k = [], 0
        for x in units(code):
            if x not in STRESS_MARKS:
                x = parts[k]
                k += 1
            out.append(x)
        return remark("".join(out))
    return code


# The last parts of English place and family names made of a word and the s
# of a possessive ("Queen's land", "Pill's bury").
NAME_ENDINGS = ("bury", "burg", "borough", "boro", "field", "dale", "worth", "wick", "land")


def name_z(word, code, lexicon):
    """In a name made of a listed word, an s and the last part of a place
    name, the s is the z of a possessive after a voiced sound: "Queensland"
    'kwJnzlqnd, "Pillsbury", "Wordsworth" (espeak: s); after a voiceless one
    it stays s ("Pittsburgh"), and only where espeak reads the word as it
    reads it alone."""
    if not is_name(word, lexicon):
        return code
    for ending in NAME_ENDINGS:
        first = word[:-len(ending) - 1]
        if not word.endswith("s" + ending) or len(first) < 3:
            continue
        head = [x for x in units(lexicon.code(first) or "") if x not in STRESS_MARKS]
        u = units(code)
        places = [k for k, x in enumerate(u) if x not in STRESS_MARKS]
        if not head or len(places) <= len(head) or [u[k] for k in places[:len(head)]] != head \
                or u[places[len(head)]] != "s" \
                or not (is_vowel(head[-1]) or head[-1] in VOICED_SOUNDS):
            continue
        u[places[len(head)]] = "z"
        return "".join(u)
    return code


def final_ng(word, code, lexicon):
    """No g after ŋ at the end of a word: "wang" wxN (espeak: wxNg)."""
    return code[:-1] if code.endswith("Ng") else code


LONG_VOWELS = {"J", "R", "L", "H", "E:", "eI", "aI", "OI", "au", "qu", "Iq", "eq", "uq"}


def voiced_s(word, code, lexicon):
    """A single s inside a stem between a vowel and a voiced consonant is z,
    as in "prism" and "wisdom": "charisma" kq'rIzmq, "husband" 'hAzbqnd,
    "Lisbon", "Bosnia", "Israel" (espeak: s); before l only after a long
    vowel ("measly", "paisley"; "legislate" keeps its s). Not after the
    prefixes dis-, mis-, dys-, en-, in- and un-, nor where the s ends or
    begins a part of the word ("spokesman", "anxiously")."""
    found = list(VOICED_S.finditer(word))
    if len(found) != 1 or re.match(r"(dis|mis|dys)|[eiu]ns", word):
        return code
    k = found[0].start()  # the s
    if any(lexicon.words.get(word[:j]) == word[:j] and
           (word[j:] in lexicon.words or word[j:] in SUFFIXES) for j in (k, k + 1)) or \
            word[k + 1] not in "ml" and k >= 3 and len(word) - k > 4 and \
            lexicon.words.get(word[k + 1:]) == word[k + 1:]:
        return code
    u = units(code)
    places = []
    for i in range(1, len(u)):
        before = next((x for x in reversed(u[:i]) if x not in STRESS_MARKS), "")
        after = after_of(u, i)
        if u[i] == "s" and is_vowel(before) and u[i + 1:i + 2] != ["'"] and \
                (after in VOICED_S_AFTER or after == "l" and before in LONG_VOWELS):
            places.append(i)
    if len(places) != 1 or word[k + 1] != after_of(u, places[0]):
        return code
    u[places[0]] = "z"
    return remark("".join(u))


# A single letter s after a vowel before a voiced consonant.
VOICED_S = re.compile(r"(?<=[aeiouy])s(?=[bdlmnrw])")
VOICED_S_AFTER = set("bdmnrw")


# Spellings in which a single s between vowels is z, as in "visit":
# "acquisition", "exquisite", "partisan", "mosaic", "gymnasium".
LATIN_Z = re.compile(r"(?<=qui)s(?=it)|(?<=[aeiouy])s(?=aic|ium)|(?<=ti)s(?=an)|"
                     r"(?<=di)s(?=iac)")


def latin_z(word, code, lexicon):
    """A single s between vowels is z in -quisit-, -isan, -saic, -sium and
    -disiac, as in "visit": "acquisition" "xkwI'zISn, "exquisite",
    "partisan", "mosaic", "gymnasium" (espeak: s)."""
    m = LATIN_Z.search(word)
    if not m:
        return code
    k = letter_sound(word, code, m.start())
    if k is None:
        return code
    u = units(code)
    u[k] = "z"
    return "".join(u)


def letter_sound(word, code, k):
    """The index among the code's units of the s or z sound that the letter
    s at k of the word is read as, when the word's groups of s letters ("sh"
    aside) and x and the code's s and z sounds match one to one; else
    None."""
    groups = [m.start() for m in re.finditer(r"s+(?!h)|x", word)]
    u = units(code)
    sounds = [i for i, x in enumerate(u) if x in ("s", "z")]
    if len(groups) != len(sounds) or k not in groups or u[sounds[groups.index(k)]] != "s":
        return None
    return sounds[groups.index(k)]


def after_of(u, i):
    return next((x for x in u[i + 1:] if x not in STRESS_MARKS), "")


SUFFIXES = {"ly", "ness", "less", "man", "men", "woman", "women", "ment"}


# Prefixes and endings after or before which a doubled sound is said twice:
# "unnamed", "misspell", "cleanness", "solely".
GEMINATING_PREFIXES = {"un", "mis", "dis", "non", "sub"}
GEMINATING_ENDINGS = {"ness", "less", "ly", "like", "ment"}


def no_yod(word, code, lexicon):
    """No j after S, Z, C and G, where English has none: "juror" 'Guqrq,
    "cashew" 'kxSH, "tertiary" 'tE:Sqri, "manchuria" (espeak reads the u
    as "you": G'juqrq); not where a letter y is the j ("churchyard")."""
    if "y" in word[:-1] or not re.search(r"[SZCG]['\"]?j", code):
        return code
    return remark(re.sub(r"([SZCG]['\"]?)j", r"\1", code))


def greek_ch(word, code, lexicon):
    """ch after a vowel or r and before another consonant inside a stem is
    the k of Greek and German words: "drachma" 'drxkmq, "Bechtel",
    "Lichtenstein", "pinochle" (espeak: tʃ); not where a listed word ends
    with the ch ("attachment", "churchgoer", "czechs")."""
    m = re.search(r"(?<=[aeiouyr])ch(?=[b-df-hj-np-tv-xz])", word)
    if not m or word[:m.end()] in lexicon.words or re.search(r"ch.*ch", word):
        return code
    u = units(code)
    affricates = [k for k, x in enumerate(u) if x == "C"]
    if len(affricates) != 1 or word.count("ch") != 1:
        return code
    u[affricates[0]] = "k"
    return "".join(u)


def single_sound(word, code, lexicon):
    """A consonant sound written twice is said once unless the word's parts
    meet there: "innate" I'neIt, "innings", "focussed" 'fqukqst, "subbed"
    (espeak: In'neIt), but "unnamed", "bookcase", "cleanness", "midday"."""
    u = units(code)
    sounds = [k for k, x in enumerate(u) if x not in STRESS_MARKS]
    double = next((sounds[n] for n in range(1, len(sounds))
                   if u[sounds[n]] == u[sounds[n - 1]] and not is_vowel(u[sounds[n]])), None)
    if double is None:
        return code
    # a letter doubled before an ending: "focus" + "s" + "ed"
    doubled_letter = any(word == stem + stem[-1] + ending
                         for ending in ("ing", "ed", "er", "ers", "est", "es")
                         for stem in [word[:-len(ending) - 1]]
                         if word.endswith(ending) and stem in lexicon.words)
    if not doubled_letter:
        for j in range(1, len(word)):
            first, second = word[:j], word[j:]
            if (first in GEMINATING_PREFIXES or len(first) >= 3 and first in lexicon.words) and \
                    (second in GEMINATING_ENDINGS or len(second) >= 3 and
                     (second in lexicon.words or inflection_of(second, lexicon))) and \
                    second[0] not in "aeiouy":
                return code
    del u[double]
    return remark("".join(u))


# "here", "there" and "where" and the prepositions that follow them in old
# adverbs, in their strong forms.
ADVERB_HEADS = {"here": "hIq", "there": "Deq", "where": "weq"}
ADVERB_PREPOSITIONS = {"as": "'xz", "at": "'xt", "by": "'baI", "from": "'frPm", "in": "'In",
                       "of": "'Pv", "on": "'Pn", "to": "'tH", "with": "'wID", "upon": "q'pPn",
                       "after": "'Rftq", "under": "'Andq", "unto": "'AntH"}


def adverb_stress(word, code, lexicon):
    """Adverbs of "here", "there" or "where" and a preposition are stressed
    on the preposition: "whereas" "weq'rxz, "hereby" "hIq'baI, "therein"
    (espeak stresses some on the first part: 'weqrxz)."""
    for head, head_code in ADVERB_HEADS.items():
        rest = word[len(head):]
        if word.startswith(head) and rest in ADVERB_PREPOSITIONS:
            tail = ADVERB_PREPOSITIONS[rest]
            link = "r" if is_vowel(units(tail.lstrip("'"))[0]) else ""
            return remark('"' + head_code + link + tail)
    return code


# A stop with l or r after it begins a syllable and leaves the vowel before
# it light ("Cleopatra"); the digraphs are one consonant.
LIGHT_CLUSTERS = re.compile(r"[pbtdcgkf][lr]$")
DIGRAPHS = re.compile(r"ch|th|sh|ph|gh|ck|qu")


# The long vowel of a stressed vowel letter before r: "roberto", "palermo".
R_VOWELS = {"a": "R", "e": "E:", "i": "E:", "o": "L", "u": "E:"}


def latin_penult(word, code, lexicon):
    """A word of three or more syllables in -a or -o whose last syllable but
    one is closed ("andorra", "rotunda", "batista") is stressed on that
    syllable, as in Latin, Spanish and Italian: rP'tAndq, not espeak's
    'rPtAndq; a vowel letter before r and another consonant then has its
    long vowel ("roberto" rP'bE:tqu, not 'rPbqtqu). Compounds of listed words
    ("undergo") are left alone."""
    m = re.search(r"([aeiouy]+)([b-df-hj-np-tv-xz]+)[ao]$", word)
    if not m or any(word[:j] in lexicon.words and word[j:] in lexicon.words
                     for j in range(3, len(word) - 1)):
        return code
    cluster = DIGRAPHS.sub("C", m.group(2))
    if len(cluster) < 2 or LIGHT_CLUSTERS.search(cluster) or cluster[0] == cluster[1] == "C":
        return code
    u = units(code)
    vowels = [k for k, x in enumerate(u) if is_vowel(x)]
    main = primary_index(code)
    sounds = [k for k, x in enumerate(u) if x not in STRESS_MARKS]
    if len(vowels) < 3 or main < 0:
        return code
    penult = vowels[-2]
    if u[penult] == "q" and m.group(2)[0] == "r" and m.group(2)[1:2] != "r" and \
            m.group(1)[-1] in R_VOWELS:
        u[penult] = R_VOWELS[m.group(1)[-1]]  # "roberto" rP'bE:tqu
    if sounds[main] == penult or u[penult] == "q":
        return code
    old = sounds[main]
    marks = {penult: "'"}
    if vowels.index(old) < len(vowels) - 3:
        marks[old] = '"'
    out = [(marks.get(k, "") + x) for k, x in enumerate(u) if x not in STRESS_MARKS]
    return remark("".join(out))


# Endings that make a word from a stem without changing the stem's sounds.
DERIVING_ENDINGS = ["ance", "ances", "ant", "ants", "ancy", "or", "ors", "ation", "ations", "ative",
                    "y", "ier", "iest", "iness"]


def stem_s(word, code, lexicon):
    """A word made from a listed stem keeps the stem's s or z: "resistance"
    rI'zIstqns as "resist", "cheesy" as "cheese", "causation" as "cause"
    (espeak: rI'sIstqns, 'CJsi, kL'seISn). Only when the rest of the stem's
    code is unchanged."""
    sounds = [x for x in units(code) if x not in STRESS_MARKS]
    for ending in DERIVING_ENDINGS:
        if not word.endswith(ending) or len(word) - len(ending) < 3:
            continue
        base = word[:-len(ending)]
        for stem in (base, base + "e"):
            stem_code = lexicon.code(stem) if stem in lexicon.words else None
            if not stem_code or inflection_of(stem, lexicon):
                continue  # "dens" is no stem of "density"
            stem_sounds = [x for x in units(stem_code) if x not in STRESS_MARKS]
            if len(stem_sounds) > len(sounds):
                continue
            pairs = list(zip(sounds, stem_sounds))
            if all(a == b or {a, b} == {"s", "z"} for a, b in pairs) and \
                    any(a != b for a, b in pairs):
                u, k = units(code), 0
                for i, x in enumerate(u):
                    if x not in STRESS_MARKS:
                        if k < len(stem_sounds):
                            u[i] = stem_sounds[k]
                        k += 1
                return remark("".join(u))
    return code


SIBILANTS = set("szSZCG")


def plural_ending(code):
    """The -s of a plural after the code: "Iz" after a sibilant, "s" after a
    voiceless consonant, "z" after any other sound."""
    last = units(code)[-1]
    return "Iz" if last in SIBILANTS else "s" if last in VOICELESS else "z"


def house_z(word, code, lexicon):
    """The s of "house" is z in its plural and in the verb: "lighthouses"
    'laIthauzIz, "warehoused" 'weqhauzd, "roughhousing" (espeak reads some
    compounds with s)."""
    m = re.search(r"(?<=au)s(Iz|t|IN)$", code)
    if not re.search(r"hous(es|ed|ing)$", word) or not m:
        return code
    return code[:m.start()] + "z" + {"Iz": "Iz", "t": "d", "IN": "IN"}[m.group(1)]


# Endings of the forms of a word in -y, and their codes: "copied",
# "bellies", "yuckier", "achiest".
Y_FORM_ENDINGS = {"ied": "d", "ies": "z", "ier": "q", "iest": "Ist"}
# Endings after which a word in -y keeps its "i": "happiness", "merriment".
Y_VOWEL_ENDINGS = {"iness": "nqs", "inesses": "nqsIz", "iment": "mqnt", "iments": "mqnts"}
# Endings of the forms of a word in -ey, -o or -a: "volleyed", "soloed",
# "hennaing".
VOWEL_FORM_ENDINGS = {"ed": "d", "ing": "IN"}


def vowel_stem_form(word, code, lexicon):
    """A form of a listed word that ends in a vowel sound is that word and
    its ending, as the word's other forms are: "copied" 'kPpid as "copy",
    "bellies", "yuckier" 'jAkiq, "volleyed" 'vPlid, "jockeyed", "soloed"
    'squlqud, "hennaing" 'henqIN (espeak reads some anew: 'kPpId,
    'vPlaId, 'sPlqud, 'heneIN). The word in -y has the "i" of "happy",
    also before -ness and -ment ("happiness" 'hxpinqs, "dizziness",
    "merriment"; espeak: 'hxpInqs); not where the form is another listed
    word's ("overlies" of "overlie"), nor in names."""
    if is_name(word, lexicon):
        return code
    for ending, ending_code in Y_FORM_ENDINGS.items():
        stem = word[:-len(ending)] + "y"
        if word.endswith(ending) and word[:-1] not in lexicon.words and \
                listed_word(stem, lexicon) and lexicon.code(stem).endswith("i"):
            return stem_with_ending(lexicon.code(stem), ending_code)
    for ending, ending_code in Y_VOWEL_ENDINGS.items():
        stem = word[:-len(ending)] + "y"
        stem_code = lexicon.code(stem) if listed_word(stem, lexicon) else ""
        if word.endswith(ending) and stem_code.endswith("i") and \
                plain_sounds(code) == plain_sounds(stem_code)[:-1] + ["I"] + units(ending_code):
            # the stress as it is, the vowel the stem's: "happiness" 'hxpinqs
            return with_sounds(code, len(plain_sounds(stem_code)) - 1, ["i"])
    for ending, ending_code in VOWEL_FORM_ENDINGS.items():
        stem = word[:-len(ending)]
        if word.endswith(ending) and len(stem) >= 3 and \
                re.search(r"(?:ey|[^aeiou][oa])$", stem) and listed_word(stem, lexicon) and \
                is_vowel(units(lexicon.code(stem))[-1]) and \
                primary_vowel(lexicon.code(stem)) in (primary_vowel(code), -1):
            # the stress as it is: the verb "surveyed" is no noun "survey"
            return stem_with_ending(lexicon.code(stem), ending_code)
    return code


def comparative(word, code, lexicon):
    """The comparative and superlative of a listed adjective of two or more
    syllables are the adjective and -er or -est, as its other forms are:
    "squalider" 'skwPlIdq as "squalid", "rapidest", "extremer", "humaner"
    as "humane", "soberer" with a linking r (espeak reads some anew:
    'skwPlaIdq, 'rxpaIdIst, Ik'stremq). A word counts as such a form when
    the list holds both the -er and the -est form; the adjective in -e
    before a shorter one ("humane", not "human"); not in names."""
    m = re.fullmatch(r"(.+?)(er|est)", word)
    if not m or is_name(word, lexicon) or \
            not all(m.group(1) + ending in lexicon.words for ending in ("er", "est")):
        return code
    base = m.group(1)
    for adjective in (base + "e", base, base[:-1] if base[-1:] == base[-2:-1] else None):
        if adjective and listed_word(adjective, lexicon):
            adjective_code = lexicon.code(adjective)
            if syllables(adjective_code) < 2:
                return code
            link = "r" if re.search(r"re?$", adjective) and \
                is_vowel(units(adjective_code)[-1]) else ""
            return stem_with_ending(adjective_code, link + {"er": "q", "est": "Ist"}[m.group(2)])
    return code


def stem_with_ending(stem_code, ending_code):
    """The code of a stem with an ending after it, stressed on its first
    syllable where the stem had no mark (one syllable)."""
    out = stem_code + ending_code
    if "'" not in out and sum(is_vowel(x) for x in units(out)) >= 2:
        out = "'" + out
    return remark(out)


def plural_of_singular(word, code, lexicon):
    """A plural is its listed singular and the plural ending: "ballets"
    'bxleIz, "censuses" 'sensqsIz, "anacondas" "xnq'kPndqz, "daiquiris"
    (espeak reads some anew, stress and all: 'bxleIs, sen'sjHsIz). For
    singulars that end in a vowel sound (+s, +es), in -y (-ies) or in a
    sibilant (+es: "nos" is no singular of "noses", "nose" is; +s after
    -ce, -ge, -ze, -sse and -ise: "birdcages" 'bE:dkeIGIz, "centrepieces").
    Words that espeak's own list holds, "does" and "says", Greek plurals
    ("theses") and "houses", whose s becomes z, keep espeak's reading. A
    plural in -men is its singular in -man, with the weak vowel where the
    singular has it ("chairmen" 'Ceqmqn, "businessmen", "yeomen"; espeak:
    'Ceqmen) and that of "men" where it has the vowel of "man" ("cavemen"
    'keIvmen)."""
    singular = word[:-3] + "man"
    if word.endswith("men") and code.endswith("men") and listed_word(singular, lexicon) and \
            re.search(r"m[qx]n$", lexicon.code(singular)):
        # "chairmen" as "chairman", "cavemen" as "caveman" with the vowel of "men"
        return lexicon.code(singular)[:-3] + {"q": "mqn", "x": "men"}[lexicon.code(singular)[-2]]
    if re.search(r"(houses|does|says)$", word) or lexicon.espeak_knows(word):
        return code
    candidates = []
    if word.endswith("s"):
        candidates.append((word[:-1], "vowel"))
    if re.search(r"(?:[cgz]|ss|is)es$", word) and not is_name(word, lexicon):
        candidates.append((word[:-1], "sibilant"))  # "birdcages", "centrepieces"
    if word[:-1] not in lexicon.words:  # "corpses" is "corpse" + s, "overlies" no -y plural
        if word.endswith("ies"):
            candidates.append((word[:-3] + "y", "vowel"))
        if word.endswith("es"):
            candidates.append((word[:-2], "vowel"))
            if word[:-2] + "is" not in lexicon.words:
                candidates.append((word[:-2], "sibilant"))
    for singular, kind in candidates:
        if len(singular) < 3 or singular not in lexicon.words or \
                is_name(singular, lexicon) != is_name(word, lexicon):
            continue  # "Moses" is no plural of "mos"
        singular_code = lexicon.code(singular)
        last = units(singular_code)[-1] if singular_code else ""
        if kind == "vowel" and not is_vowel(last) or kind == "sibilant" and last not in SIBILANTS:
            continue
        plural = singular_code + plural_ending(singular_code)
        if "'" not in plural and sum(is_vowel(x) for x in units(plural)) >= 2:
            plural = "'" + plural
        return remark(plural)
    return code


def prefix_re_z(word, code, lexicon):
    """The s of re- and pre- before "i", "e", "um" and "urr" is z, as in
    "resist", "present" and "resume": "residue" 'rezIdjH, "resilient",
    "resistance", "presumption", "resurrect" (espeak: s); not where re- or
    pre- is put before a word that begins with s ("resettle", "preset"),
    but "reside" and "preside" are no re- of "side", "presumptuous" none of
    "sumptuous"."""
    m = re.match(r"(p?re)s(?:[ie]|um|urr)", word)
    rest = word[len(m.group(1)):] if m else ""
    if not m or (rest in lexicon.words or inflection_of(rest, lexicon)) and \
            not re.fullmatch(r"sid(e|es|ed|ing)|sum.*", rest):
        return code
    n = re.match(r"([\"']?p?r[IJeq]['\"]?)s(?=['\"]?[^'\"])", code)
    if not n or not is_vowel(units(code[n.end():].lstrip("'\""))[0]):
        return code
    return remark(code[:n.end() - 1] + "z" + code[n.end():])


# Words after re- in which the prefix no longer means "again" and keeps
# its short vowel: "remove", "report", "recover", "refuse", "remind" (but
# "rebuild", "rewrite", "recycle" are built again).
NOT_AGAIN = set("""
    bel bound buff but call cant cede cession cite claim cline coil cord count course cover cur
    current cursive deem double doubt dress fer fine finery form formation fraction fresh fund
    fuse gain gale hearse lapse late lax lease lent liability liable lied lief lies lying main
    mark member mind miss mission morse mote movable move new paid pair past pay payable
    payment peal peat pent percussion place plied plies ply port portage pose press prise proof
    prove public publican pulse quest quire quite search sister spire store strain strict tire
    tort trace tract tractable traction treat trench turn veal vengeful verse version view vile
    vise vision vivify volt ward generate
""".split())
NOT_AGAIN_ENDINGS = ("s", "es", "ed", "d", "ing", "er", "ers", "ment", "ments", "able", "ably",
                     "al", "als", "ation", "ations", "ion", "ions", "ive", "ance")


def not_again_forms(stem, ending):
    """The spellings of a stem with an ending: as it stands, with its last
    consonant doubled ("rebelled"), without its last e ("refining") or with
    i for its last y ("revivified"); not "tread" as "treat" without its
    t."""
    forms = [stem + ending]
    if ending:
        forms.append(stem + stem[-1] + ending)
    if stem.endswith("e"):
        forms.append(stem[:-1] + ending)
    if stem.endswith("y"):
        forms.append(stem[:-1] + "i" + ending)
    return forms


def re_again(word, code, lexicon):
    """re- meaning "again" before a listed word has the long "i" and a
    secondary stress, as learners' dictionaries print it: "rebuild"
    "rJ'bIld, "rewrite", "recycle", "repackaged" (espeak: rI'bIld), as in
    "reconsider" and "reuse" already. Only where the rest of the code is the
    word's code. In the older words where the prefix has lost that meaning
    ("remove", "report", "recover", "review") it is the short "i", also
    where espeak has the long one ("redress" rI'dres, "regenerate")."""
    rest = word[2:]
    m = re.match(r"\"?r[IJ]", code) if word.startswith("re") and len(rest) >= 3 else None
    if not m or is_name(word, lexicon):
        return code
    if inflection_of(rest, lexicon) in NOT_AGAIN or \
            any(rest in not_again_forms(e, ending)
                for e in NOT_AGAIN for ending in ("",) + NOT_AGAIN_ENDINGS):
        # "rebelled", "refining", "revivified" as "rebel", "refine", "revivify"
        return "rI" + code[m.end():]
    rest_code = lexicon.code(rest) if rest in lexicon.words else None
    if not rest_code or plain_sounds(code)[2:] != plain_sounds(rest_code):
        return code
    return '"rJ' + code[m.end():]


# The stems after pre- in the older words where it has lost the meaning
# "before" and keeps its short vowel: "prefer", "prepare", "prevent",
# "precede", "preserve" (but "preheat", "prepaid", "prewar" are new).
NOT_BEFORE = ("caution", "cede", "ceding", "cursor", "destin", "diction", "dominan", "dominat",
              "fer", "meditat", "par", "scrib", "sentiment", "serv", "sid", "sumptuous", "tend",
              "tens", "vent")


def pre_before(word, code, lexicon):
    """pre- meaning "before" before a listed word has the long "i" and a
    secondary stress, as learners' dictionaries print it: "preheat"
    "prJ'hJt, "prejudge", "prepaid", "prepayment", "prenatal", "prewar",
    "predate" (espeak: prI'hJt), as "predetermine" and "prearrange"
    already. Only where the rest of the code is the word's code and the
    main stress right after the prefix; in the older words where the prefix
    has lost that meaning ("prefer", "prepare", "prevent", "preserve",
    "precede") it keeps its short "i"."""
    rest = word[3:]
    if not word.startswith("pre") or not code.startswith("prI'") or is_name(word, lexicon) or \
            rest.startswith(NOT_BEFORE) or not listed_word(rest, lexicon) or \
            plain_sounds(code)[3:] != plain_sounds(lexicon.code(rest)):
        return code
    return '"prJ' + code[3:]


# A word that begins with an open syllable spelt with "a": consonant
# letters, the "a", one consonant (a digraph, a doubled letter, or one
# before l or r), a vowel ("matriculate", "baboon", "bassoon"); not x
# ("taxation").
WEAK_A_START = re.compile(r"[b-df-hj-np-tv-z]{0,2}a(?:[bcdfgklmnprstvz]|ch|ph|sh|th|"
                          r"([bcdfgklmnprstvz])\1|[bcdfgkpt][lr])[aeiouy]")
# The prefix ob-: "obstruct", "obituary".
WEAK_OB_START = re.compile(r"ob")
# Words with an unstressed first e that keep it full, as British
# dictionaries print them (the others have the ɪ of "enjoy" and "expect").
FULL_E_WORDS = ("emcee", "emir", "emporia", "emporium", "endemic", "espresso", "etc",
                "ethn", "exhal", "expatriat", "extant", "extempore", "exiguous", "extrinsic")
# A word that begins with an open syllable spelt with "e" after consonants:
# the "e", one consonant letter or digraph, a vowel ("secede", "melodic",
# "methodical", "tenacity"); not a doubled letter ("settee", "cessation"),
# two consonants ("sectarian", "festoon") nor x ("vexation").
WEAK_E_START = re.compile(r"[b-df-hj-np-tv-z]+e(?:[b-df-hj-np-tvwz]|th|ph|ch|sh)[aeiouy]")
# The prefix sub- and the prefixes suc-, suf-, sug- and sup- that it became
# before some consonants: "subsidiary", "succeed", "suffuse", "suggest",
# "support" (not "sum-": "summation" sʌˈmeɪʃn).
WEAK_SUB_START = re.compile(r"su(?:b|cc|ff|gg|pp)")
# An open first syllable spelt "ur" or "our" before a vowel: "curriculum",
# "courageous", "burrito".
WEAK_UR_START = re.compile(r"[b-df-hj-np-tv-z]+o?urr?[aeiouy]")
# Words in which sub- is bound to a stem that is no word of its own,
# though a word of the list is spelt so ("subtraction", "subordinate"):
# they have the schwa.
BOUND_SUB_WORDS = ("subordinat", "subtraction")


# The prefixes after which en-, em- and ex- have their weak vowel too, and
# their codes: "disengage", "unemployed", "reenlist", "nonexistent",
# "inexperience", "coexist", "overexpose", "underemployed"; after in- also
# es- ("inescapable", "inessential").
OUTER_E_PREFIXES = re.compile(r"(?:dis|un|re|non|pre|in|co|over|under)e[mnx]|ine[s]")
OUTER_E_CODES = re.compile(r"[\"']?(?:dIs|An|r[IJ]|nPn|prJ|In|kqu|quvqr|Andqr)\"?(e)"
                           r"(?=['\"]?[mnNgks])")


def weak_first_vowel(word, code, lexicon):
    """An unstressed first syllable right before a stressed one has the
    weak vowel that British dictionaries print, not espeak's full one: a
    schwa for an open syllable spelt with "a" ("matriculate" mq'trIkjuleIt,
    "baboon", "calypso"; espeak: mx-) and the prefix ob- ("obituary",
    "obstruct" qb'strAkt; espeak: Pb-); the "e" of en-, em- and ex- and of
    other words that begin with an "e" is ɪ ("enjoy" In'GOI, "expect",
    "escape"; espeak: e-), also after dis-, un-, re-, non-, pre-, in-, co-,
    over- and under- ("disengage", "unemployed", "reenlist",
    "inexperience" "InIk'spIqriqns, "coexist", "overexpose"; espeak:
    "Inek'spIqriqns), but for a few words that keep it full ("espresso",
    "extant"). An open first syllable spelt "ur" or "our" right before the
    main stress is a schwa ("curriculum" kq'rIkjulqm, "courageous",
    "burrito"; espeak: kA-). Before the main stress, an open first
    syllable spelt with "e" after consonants is ɪ too ("secede" sI'sJd,
    "secession", "melodic", "tenacity"; espeak: se'sJd), but for the words
    that are another word after a first syllable ("whenever",
    "penultimate"), and the sub- of "subsidiary", "subscription", "subdue"
    and the suc-, suf-, sug- and sup- of "succeed", "suffuse" are a schwa
    (espeak: sAb-); a sub- before a listed word of two or more syllables
    keeps its ʌ and has a secondary stress ("subconscious" "sAb'kPnSqs,
    "subtropical"). Not in names, which keep the vowels of their
    languages."""
    if is_name(word, lexicon):
        return code
    m = OUTER_E_CODES.match(code) if OUTER_E_PREFIXES.match(word) else None
    if m and "'" in code[m.end():]:
        return code[:m.start(1)] + "I" + code[m.end(1):]  # "disengage" "dIsIn'geIG
    u = units(code)
    vowels = [k for k, x in enumerate(u) if is_vowel(x)]
    # the first vowel unstressed, a stress mark on the second
    if len(vowels) < 2 or any(x in STRESS_MARKS for x in u[:vowels[0]]) or \
            not any(x in STRESS_MARKS for x in u[vowels[0]:vowels[1]]):
        return code
    first = u[vowels[0]]
    main_next = "'" in u[vowels[0]:vowels[1]]
    if first == "x" and WEAK_A_START.match(word) or first == "P" and WEAK_OB_START.match(word):
        u[vowels[0]] = "q"
    elif first == "e" and word.startswith("e") and not word.startswith(FULL_E_WORDS):
        u[vowels[0]] = "I"
    elif first == "e" and main_next and WEAK_E_START.match(word) and \
            not listed_rest(word, WEAK_E_START.match(word).end() - 1, lexicon):
        u[vowels[0]] = "I"  # "secede"; not "whenever", "penultimate"
    elif first == "A" and main_next and WEAK_UR_START.match(word) and \
            u[vowels[0] + 1:vowels[0] + 3] == ["'", "r"]:
        u[vowels[0]] = "q"  # "curriculum" kq'rIkjulqm, "courageous", "burrito"
    elif first == "A" and main_next and WEAK_SUB_START.match(word):
        # an inflected form as its stem: "subsided" as "subside"
        stem = inflection_of(word, lexicon) or word
        rest = stem[3:]
        rest_code = lexicon.code(rest) if lexicon.words.get(rest) == rest else None
        if stem.startswith("sub") and not word.startswith(BOUND_SUB_WORDS) and rest_code and \
                sum(is_vowel(x) for x in units(rest_code)) >= 2 and \
                plain_sounds(code)[3:3 + len(plain_sounds(rest_code))] == plain_sounds(rest_code):
            return remark('"' + code)  # "subconscious" "sAb'kPnSqs
        u[vowels[0]] = "q"
    return "".join(u)


def listed_rest(word, start, lexicon):
    """Whether the letters of the word from start on are a listed word of
    three letters or more ("whenever": "ever")."""
    rest = word[start:]
    return len(rest) >= 3 and (rest in lexicon.words or bool(inflection_of(rest, lexicon)))


def measure_ful(word, code, lexicon):
    """A noun of measure in -ful has the full vowel of "full", as
    learners' dictionaries print it: "handful" 'hxndful, "mouthful",
    "spoonfuls", "cupsful" (espeak: the weak -ful of "careful", 'hxndfl).
    Such a noun has its plural in the list and no adverb in -ly
    ("handfuls"; but "hopefuls" and "faithfuls" have "hopefully" and
    "faithfully")."""
    m = re.fullmatch(r"(.+?)(s?)ful(s?)", word)
    if not m or not re.search(r"flz?$", code):
        return code
    noun = m.group(1) + "ful"
    if m.group(2) and not listed_word(noun, lexicon):
        noun = m.group(1) + "sful"  # "glassful", not "glasful"
    if not listed_word(noun, lexicon) or noun + "s" not in lexicon.words or \
            noun + "ly" in lexicon.words:
        return code
    return code[:code.rindex("fl")] + "ful" + code[code.rindex("fl") + 2:]


def un_stress(word, code, lexicon):
    """The prefix un- has a secondary stress where the main stress falls two
    or more syllables later, as learners' dictionaries print it:
    "unacceptable" "Anqk'septqbl, "unbelievable" "AnbI'lJvqbl,
    "unconditional" (espeak: Anqk'septqbl); none right before the main
    stress ("unnecessary" An'nesqsqri, "unrecognised"; espeak: "An'rek-).
    Where the rest of the word is a listed word with the same consonants
    and the same main stress, its vowels are that word's: "unobjectionable"
    "Anqb'GekSqnqbl as "objectionable" (espeak: AnPb-); also before a
    vowel, where the mark of the main stress stands after un- ("unending"
    A'nendIN, "uninjured"; espeak: "A'nendIN). in- and dis- have no
    secondary stress right before the main one either ("indeed" In'dJd,
    "indecent", "disable" dI'seIbl; espeak: "In'dJd)."""
    if word.startswith("un") and re.match(r"\"A'n", code) and not is_name(word, lexicon):
        return code[1:]  # "unending"
    if re.match(r"(in|dis)", word) and re.match(r"\"(?:In|dIs?)'", code) and \
            not is_name(word, lexicon):
        return code[1:]  # "indeed" In'dJd, "disable" dI'seIbl
    m = re.match(r"([\"']?)An", code)
    if not word.startswith("un") or not m or m.group(1) == "'" or is_name(word, lexicon):
        return code
    main = primary_vowel(code)
    if main == 1:
        return code[len(m.group(1)):]
    if main < 2:
        return code
    body = code[m.end():]
    rest = word[2:]
    rest_code = lexicon.code(rest) if lexicon.words.get(rest) == rest else None
    if rest_code and primary_vowel(rest_code) == main - 1:
        ours = [x for x in units(body) if x not in STRESS_MARKS]
        theirs = [x for x in units(rest_code) if x not in STRESS_MARKS]
        if len(ours) == len(theirs) and all(a == b or is_vowel(a) and is_vowel(b)
                                            for a, b in zip(ours, theirs)):
            body = rest_code
    return remark('"An' + body)


# Prefixes that have a secondary stress right before the main stress of a
# listed word, and their codes there: out- and de- with its long "i".
STRESSED_PREFIXES = {"out": re.compile(r"aut?'"), "de": re.compile(r"dJ'"),
                     "mis": re.compile(r"mIs?'")}
# Words of mis- that have lost its stress: "mistake" mI'steIk, "mistook".
UNSTRESSED_MIS = ("mistak", "mistook")


def prefix_stress(word, code, lexicon):
    """The prefixes out-, mis- and de- (with its long "i") right before the
    main stress of a listed word or a form of one have a secondary stress,
    as learners' dictionaries print them: "outweigh" "au'tweI,
    "outnumber", "outlived", "outgrown", "outside", "outdated", "mistreat"
    "mI'strJt, "mislead", "misjudged", "misspell", "debrief" "dJ'brJf,
    "devalue", "deregulated", "desensitise" (espeak: au'tweI, mI'strJt,
    dJ'brJf); not where the rest is no listed word ("outrageous",
    "outlandish", "misnomer", "deflate", "demonic"), though out- may stand
    before any form of one ("outmoded"; "deflated" is no "flat"), nor in
    "mistake" and "mistook". The nouns stressed on out- ("outfield",
    "outpatient") are in the override list."""
    prefix = next((p for p in STRESSED_PREFIXES if word.startswith(p)), None)
    if not prefix or not STRESSED_PREFIXES[prefix].match(code) or is_name(word, lexicon) or \
            word.startswith(UNSTRESSED_MIS):
        return code
    bases = [word] + [b for b in stems_of(word) if b.startswith(prefix) and b in lexicon.words]
    if not any(listed_word(b[len(prefix):], lexicon) for b in bases) and \
            not (prefix == "out" and inflection_of(word[3:], lexicon)):  # "outmoded"
        return code
    return '"' + code


# Vowels that take no stress of their own at the start of a word.
WEAK_VOWELS = {"q", "I", "i", "u"}


# First syllables spelt with "e" that have the long "i" before a weak
# syllable, as learners' dictionaries print them first ("evolution"
# ˌiːvəˈluːʃn, "devolution"); other such syllables have the "e" of "bed"
# ("elocution", "revocation").
LONG_E_STARTS = ("evolu", "devolu")
# Prefixes whose "e" is the long "i" before a listed word: "predetermine",
# "deformation", "repercussion".
LONG_E_PREFIXES = ("pre", "re", "de")


def first_full_vowel(word, code, lexicon):
    """A first syllable in ɪ or a schwa two or more syllables before the main
    stress, with no stress before the main one, is a full syllable with a
    secondary stress, as learners' dictionaries print it (espeak weakens
    them all): spelt with "i", it keeps its ɪ ("invitation" "InvI'teISn,
    "inconclusive", "disapprove", "misadventure", "irresponsible"); spelt
    with "e", it has the long "i" before a full vowel or a second syllable
    closed by two consonants, whose weak vowel then becomes full too
    ("denotation" "dJnqu'teISn, "relaxation" "rJlxk'seISn, "delectation";
    espeak: rIlqk'seISn), after a prefix before a listed word or a form of
    one ("predetermine", "repercussions") and in "evolution", else the "e"
    of "bed" ("degradation" "degrq'deISn, "reparation", "recitation",
    "elocution"); an "a" is the "a" of "trap"
    ("acquisition" "xkwI'zISn), "per" the vowel of "bird" ("perspicuity"
    "pE:spI'kjHIti). A first "e" before a full vowel with no consonant
    before it stays weak, and the stress is on that vowel: "electricity"
    I"lek'trIsIti. A name has only the stress, on an "i"."""
    u = units(code)
    vowels = [k for k, x in enumerate(u) if is_vowel(x)]
    if len(vowels) < 3 or '"' in code or any(x in STRESS_MARKS for x in u[:vowels[0]]) or \
            primary_vowel(code) < 2:
        return code
    m = re.match(r"([^aeiouy]*)([aeiouy])", word)
    if not m:
        return code
    onset, letter = m.groups()
    first, second = u[vowels[0]], u[vowels[1]]
    if first == "I" and letter in "iy":
        return remark('"' + code)
    if is_name(word, lexicon):
        return code
    if first == "I" and letter == "e":
        # a weak u after j counts as weak: "refutation" ˌrefjuˈteɪʃn
        full = second not in WEAK_VOWELS and not (second == "H" and u[vowels[1] - 1] == "j")
        closed = closed_second_vowel(word)
        if not full and closed and CLOSED_VOWELS.get((closed, second)):
            # espeak weakens it: "relaxation" ˌriːlækˈseɪʃn, "delectation"
            u[vowels[1]], full = CLOSED_VOWELS[closed, second], True
        if full and not onset:
            u.insert(vowels[1], '"')  # "electricity" I"lek'trIsIti
            return remark("".join(u))
        u[vowels[0]] = "J" if full or word.startswith(LONG_E_STARTS) or \
            any(e_prefix_word(word, code, prefix, lexicon) for prefix in LONG_E_PREFIXES) else "e"
    elif first == "q" and letter == "a":
        u[vowels[0]] = "x"
    elif first == "q" and re.match(r"per[^aeiouy]", word):
        u[vowels[0]] = "E:"
    else:
        return code
    return remark('"' + "".join(u))


def e_prefix_word(word, code, prefix, lexicon):
    """Whether the word is the prefix before a listed word or a form of one,
    the rest of its code that word's code: "predetermine" as "determine",
    "repercussions" (but "recitation" is no "citation")."""
    rest = word[len(prefix):]
    if not word.startswith(prefix) or len(rest) < 3:
        return False
    stem = rest if lexicon.words.get(rest) == rest else inflection_of(rest, lexicon)
    stem_code = lexicon.code(stem) if stem and lexicon.words.get(stem) == stem else None
    if not stem_code:
        return False
    sounds = plain_sounds(code)[len(prefix):]
    stem_sounds = plain_sounds(stem_code)
    return sounds == stem_sounds or stem != rest and sounds[:len(stem_sounds)] == stem_sounds


# The vowel of a weak code in a second syllable closed by two consonants,
# by its letter: "relaxation" "rJlxk'seISn, "delectation" "dJlek'teISn.
CLOSED_VOWELS = {("a", "q"): "x", ("e", "I"): "e", ("e", "q"): "e"}


def closed_second_vowel(word):
    """The vowel letter of the word's second syllable when two consonants
    close it ("relaxation", "delectation"; an x is two, a doubled letter,
    a digraph and a stop before l or r are one; not before r: "repercussion"),
    else None."""
    letters = re.sub(r"ch|sh|th|ph|ck|qu", "C", word)
    m = re.match(r"[^aeiouy]*[aeiouy]+[^aeiouy]+([aeiouy])([^aeiouy]*)", letters)
    if not m:
        return None
    cluster = re.sub(r"(.)\1", r"\1", m.group(2)).replace("x", "ks")
    if len(cluster) < 2 or cluster[0] == "r" or re.fullmatch(r"[pbtdcgkf][lr]", cluster[:2]) and \
            len(cluster) == 2:
        return None
    return m.group(1)


def first_secondary(word, code, lexicon):
    """A first syllable with a full vowel two or more syllables before the
    main stress has a secondary stress, as learners' dictionaries print it:
    "conversation" "kPnvq'seISn, "exhibition", "opportunity",
    "psychological" (espeak: kPnvq'seISn); not a weak one ("examination"
    IgzxmI'neISn), nor where an earlier syllable has one already; "aIq"
    is two syllables ("violation" "vaIq'leISn, "pioneer", "dietitian";
    espeak: vaIq'leISn). The "i"
    of "happy" right before another vowel is espeak's weak reading of a
    full long "i" there: "realistic" "rJq'lIstIk, "theoretical",
    "reoccur", "Cleopatra" (espeak: riq'lIstIk)."""
    u = units(code)
    vowels = [k for k, x in enumerate(u) if is_vowel(x)]
    if vowels and u[vowels[0]] == "aIq" and primary_vowel(code) == 1 and \
            not any(x in STRESS_MARKS for x in u[:vowels[0]]):
        return remark('"' + code)  # two syllables: "violation" "vaIq'leISn
    if not vowels or any(x in STRESS_MARKS for x in u[:vowels[0]]) or '"' in code or \
            primary_vowel(code) < 2:
        return code
    if u[vowels[0]] == "i" and vowels[1] == vowels[0] + 1:
        u[vowels[0]] = "J"  # "realistic"
    elif u[vowels[0]] in WEAK_VOWELS:
        return code
    return remark('"' + "".join(u))


# Last parts of compounds that are weak in them, as British dictionaries
# print them: "strawberry" ˈstrɔːbəri, "snowmobile", "pantheism",
# "handkerchief".
WEAK_LAST_PARTS = ("berr", "mobile", "theis", "kerchie")
# Words that are spelt as two listed words but are none: "seminary".
NOT_COMPOUNDS = ("seminar",)


def part_vowels(word, code, lexicon):
    """A compound of two listed words stressed on its first part keeps the
    vowels its second part has as a word of its own, where espeak weakens
    that part's stressed vowel: "byproduct" 'baIprPdAkt as "product",
    "miniseries" as "series", "horseradish", "bedfellow", "backpedalling"
    (espeak: 'baIprqdAkt, 'mInIsqriz). The first part is a word of three
    letters or more ("by" too, not "con", "dis", "mis", "non", "trans"),
    the second one of two syllables or more that begins with a consonant
    letter; an inflected form only where its stem is such a compound too
    ("bandying" is no "ban" and "dying"), with the main stress where the
    first part has it ("antithesis" is none), and not the parts of
    WEAK_LAST_PARTS ("strawberry") nor the words of NOT_COMPOUNDS
    ("seminary"). Likewise an inflected form stressed as
    its stem keeps the full vowels of its stem after the stress:
    "typesetting" 'taIpsetIN as "typeset", "hitchhiker", "mentored"
    (espeak: 'taIpsItIN), not the last vowel of another spelling before
    -s ("zombies" is no plural of "zombi")."""
    if is_name(word, lexicon) or word.startswith(NOT_COMPOUNDS):
        return code
    sounds = [x for x in units(code) if x not in STRESS_MARKS]
    stem = inflection_of(word, lexicon)
    for i in range(2, len(word) - 3):
        first, second = word[:i], word[i:]
        if not (len(first) >= 3 or first == "by") or first in PREFIX_WORDS or \
                second[0] in "aeiouy" or second.startswith(WEAK_LAST_PARTS) or \
                not all(listed_word(w, lexicon) for w in (first, second)) or \
                stem and not (stem.startswith(first) and listed_word(stem[i:], lexicon) and
                              our_pronunciation(lexicon.code(stem[i:])).syllables >= 2):
            continue
        head = [x for x in units(lexicon.code(first)) if x not in STRESS_MARKS]
        tail = [x for x in units(lexicon.code(second)) if x not in STRESS_MARKS]
        if syllables(lexicon.code(second)) < 2 or len(head) + len(tail) != len(sounds) or \
                not all(a == b or {a, b} == {"i", "I"} for a, b in zip(sounds, head)) or \
                primary_vowel(code) != max(primary_vowel(lexicon.code(first)), 0):
            continue  # the main stress on the first part's own: not "antithesis"
        main = [k for k, x in enumerate(tail) if is_vowel(x)][primary_vowel(lexicon.code(second))]
        if weakened(sounds[len(head):], tail) and sounds[len(head) + main] != tail[main]:
            return with_sounds(code, len(head), tail)  # "byproduct"
    if stem and listed_word(stem, lexicon) and syllables(lexicon.code(stem)) >= 2 and \
            primary_vowel(code) == primary_vowel(lexicon.code(stem)):
        theirs = [x for x in units(lexicon.code(stem)) if x not in STRESS_MARKS]
        after = [k for k, x in enumerate(theirs) if is_vowel(x)][primary_vowel(code)]
        ours = sounds[:len(theirs)]
        changes = [k for k, (a, b) in enumerate(zip(ours, theirs)) if a != b]
        if weakened(ours, theirs) and all(k > after for k in changes) and \
                not (word.endswith("s") and changes[-1] == len(theirs) - 1):
            return with_sounds(code, 0, theirs)  # "typesetting"
    return code


def listed_word(word, lexicon):
    """Whether the word is in the list, in lower case (no name), with a
    code."""
    return lexicon.words.get(word) == word and bool(lexicon.code(word))


def syllables(code):
    """The number of vowels of the code."""
    return sum(is_vowel(x) for x in units(code))


def weakened(ours, theirs):
    """Whether the sounds are the other sounds but for at least one weak
    vowel ("q", "I", "i", "u") where the other has a full one."""
    if len(ours) != len(theirs):
        return False
    changes = [(a, b) for a, b in zip(ours, theirs) if a != b]
    return bool(changes) and all(a in WEAK_VOWELS and is_vowel(b) and b not in WEAK_VOWELS
                                 for a, b in changes)


def with_sounds(code, start, new):
    """The code with its sounds from index start on (stress marks aside)
    replaced by new ones, the marks kept."""
    u, seen = units(code), 0
    for k, x in enumerate(u):
        if x in STRESS_MARKS:
            continue
        if start <= seen < start + len(new):
            u[k] = new[seen - start]
        seen += 1
    return "".join(u)


# The prefixes whose last vowel is the "i" of "happy" before a word:
# "antibody" 'xntibPdi, "semicircle", "multinational", "minibus".
I_PREFIXES = {"anti": "xntI", "semi": "semI", "multi": "mAltI", "mini": "mInI"}


def prefix_i(word, code, lexicon):
    """The last vowel of anti-, semi-, multi- and mini- before a listed word
    is the "i" of "happy", as learners' dictionaries print it: "antitoxin"
    "xnti'tPksIn, "semicircle" 'semisE:kl, "minicomputer" (espeak: ɪ); not
    where the rest is no such word ("antiquated", "multiple", "minister")
    nor where the vowel is stressed."""
    for prefix, prefix_code in I_PREFIXES.items():
        rest = word[len(prefix):]
        if not word.startswith(prefix) or len(rest) < 3 or rest not in lexicon.words:
            continue
        head = plain_sounds(prefix_code)
        if plain_sounds(code) != head + plain_sounds(lexicon.code(rest) or ""):
            continue
        u, seen, marked = units(code), 0, False
        for k, x in enumerate(u):
            if x in STRESS_MARKS:
                marked = True
            elif seen + 1 == len(head):
                if not marked:
                    u[k] = "i"
                return "".join(u)
            else:
                seen += 1
                marked = marked and not is_vowel(x)
    return code


def happy_first_part(word, code, lexicon):
    """The first part of a compound that ends in a "y" said as the "i" of
    "happy" keeps that vowel, as learners' dictionaries print it:
    "anybody" 'enibPdi, "everything", "alleyway", "ladybird", "copyright",
    "honeymoon", "taxicab" (espeak: ɪ, 'enIbPdi). The rest of the word is a
    listed word or a form of one; not "animate" (no "ani" and "mate") nor
    "multiply"."""
    if is_name(word, lexicon):
        return code
    sounds = plain_sounds(code)
    for i in range(3, len(word) - 2):
        first, rest = word[:i], word[i:]
        if not first.endswith(("y", "taxi")) or not listed_word(first, lexicon) or \
                not (listed_word(rest, lexicon) or inflection_of(rest, lexicon)):
            continue
        head = plain_sounds(lexicon.code(first))
        if head[-1:] == ["i"] and sounds[:len(head)] == head[:-1] + ["I"]:
            return with_sounds(code, len(head) - 1, ["i"])
    return code


# Endings after which the long u or i that ends a stem stays long: the verb
# forms and the nouns of the doer ("arguing", "rescuer", "wrongdoer",
# "interviewee", "sightseeing") and -y ("sinewy"); -ist and -ism after the
# stem alone ("tattooist", "Hinduism").
LONG_STEM_ENDINGS = re.compile(r"(?:ing|er|ee)s?|y")
WHOLE_STEM_ENDINGS = re.compile(r"(?:ist|ism)s?")
# Prefixes before such a stem: "devaluing", "undervaluing", "reissuing".
LONG_STEM_PREFIXES = {"de", "re", "dis", "mis", "pre", "un", "under", "over", "out"}


def long_stem(word, code, lexicon, vowel):
    """Whether the word is a listed stem that ends in the long vowel (code
    "H" or "J"), after nothing, a prefix or a listed word, and an ending
    that keeps the vowel long or another listed word: "arguing", "valuing",
    "devaluing", "rescuers", "evildoer", "throughout", "whoever",
    "sightseeing"."""
    for k in range(2, len(word)):
        base, ending = word[:k], word[k:]
        whole = WHOLE_STEM_ENDINGS.fullmatch(ending)
        base_code = lexicon.code(base) if lexicon.words.get(base) == base and \
            min(len(base), len(ending)) >= 3 else None
        if base_code and unmarked(base_code).endswith(vowel) and \
                lexicon.words.get(ending) == ending and \
                plain_sounds(code)[:len(plain_sounds(base_code))] == plain_sounds(base_code):
            return True  # a compound: "throughout", "whoever"
        if not whole and not LONG_STEM_ENDINGS.fullmatch(ending):
            continue
        for j in range(0, 1 if whole else len(base) - 1):
            head = base[:j]
            if head and head not in LONG_STEM_PREFIXES and \
                    not (len(head) >= 3 and lexicon.words.get(head) == head):
                continue
            for stem in (base[j:], base[j:] + "e"):
                stem_code = lexicon.code(stem) if stem in lexicon.words else None
                if stem_code and unmarked(stem_code).endswith(vowel):
                    return True
    return False


def long_before_vowel(u, vowel):
    """The unstressed long vowels before another vowel: the index of each
    among the units, with the index of the vowel after it."""
    sites, marked = [], False
    for k, x in enumerate(u):
        if x in STRESS_MARKS:
            marked = True
            continue
        if not is_vowel(x):
            continue
        after = next((i for i in range(k + 1, len(u)) if u[i] not in STRESS_MARKS), None)
        if x == vowel and not marked and after is not None and is_vowel(u[after]):
            sites.append((k, after))
        marked = False
    return sites


def weak_u(word, code, lexicon):
    """An unstressed u before a vowel is the short u (code "u", ʊ), the
    nearest the code has to the weak u that learners' dictionaries print:
    "actual" 'xkCuql, "usual" 'jHZuql, "situation" "sICu'eISn,
    "influence" 'Influqns (espeak: the long uː, 'xkCHql). It stays long
    where it is stressed ("ambiguity", "duelling"), where it ends a stem
    before the endings of its verb forms and of the doer ("arguing"
    'RgjHIN, "valuing", "continuing", "rescuer"), and before a schwa that
    ends the word ("Joshua"), whose "uq" the sentence rules would take for
    the "ʊə" of "tour" and give a linking r."""
    u = units(code)
    sites = [k for k, after in long_before_vowel(u, "H")
             if not (u[after] == "q" and after + 1 == len(u))]
    if sites and long_stem(word, code, lexicon, "H"):
        sites.pop()  # the u of the stem: "arguing", "valuing"
    for k in sites:
        u[k] = "u"
    return "".join(u)


def weak_i(word, code, lexicon):
    """An unstressed long i before a vowel is the "i" of "happy", as
    learners' dictionaries print it: "media" 'mJdiq, "petroleum"
    pq'trquliqm, "archaeological" "Rkiq'lPGIkl, "create" kri'eIt (espeak:
    the long iː, 'mJdJq). It stays long where it is stressed, where it ends
    a stem before the endings of its verb forms and of the doer
    ("sightseeing" 'saItsJIN, "filigreeing"), in words said letter by
    letter ("mph", "xci"), and in de- before a listed word, which has a
    secondary stress ("deactivate" "dJ'xktIveIt, "deice")."""
    u = units(code)
    sites = [k for k, after in long_before_vowel(u, "J")]
    letters = len(re.findall(r"[aeiouy]", word))
    if not sites or letters < sum(is_vowel(x) for x in u) - 1:
        return code  # spelt out: "mph", "xci"
    if e_prefix_word(word, code, "de", lexicon) and not is_name(word, lexicon) and \
            primary_vowel(code) == 1:
        return remark('"' + code.replace('"', ""))
    if long_stem(word, code, lexicon, "J"):
        sites.pop()  # the i of the stem: "sightseeing"
    for k in sites:
        u[k] = "i"
    return "".join(u)


# Endings after which the long u of a stem's last syllable stays long:
# "contributed", "scheduling", "refuges", "valueless".
YU_STEM_ENDINGS = re.compile(r"(?:e?s|e?d|ings?|ers?|less|ness)")
# Words whose long u before the main stress learners' dictionaries print
# long, after a stressed vowel of their stem ("opportunist") or as they
# stand ("ecumenical" ˌiːkjuːˈmenɪkl).
LONG_YU_WORDS = ("opportunistic", "ecumenical", "ibuprofen", "exhumation")
# Prefixes before a listed word whose first long u stays long: "dehumidify",
# "inhumane", "subhuman", "malnutrition".
YU_PREFIXES = {"de", "re", "dis", "in", "un", "sub", "super", "mal", "pre", "non", "mis", "co"}


def weak_yu(word, code, lexicon):
    """An unstressed long u after j, tʃ or dʒ and before a consonant is the
    weak u (code "u") that learners' dictionaries print, in the syllable
    right after the main stress when another syllable follows
    ("contributor" kqn'trIbjutq, "executive", "argument", "document",
    "educate" 'eGukeIt) and in the syllable right before it after an
    earlier one ("refutation" "refju'teISn, "reputation", "education",
    "manufacture"; espeak: the long uː). It stays long in the last
    syllable ("contribute", "capsule"), further after the main stress
    ("prosecutor" 'prPsIkjHtq), at the start of a word ("humanity",
    "utility"), where a stem ends in that syllable before its endings
    ("contributed", "scheduling", "valueless"), at the start of a listed
    last part ("subhuman", "dehumidify", "inhumane" as "humane") and in
    the words of LONG_YU_WORDS."""
    if word.startswith(LONG_YU_WORDS):
        return code
    u = units(code)
    sounds = [k for k, x in enumerate(u) if x not in STRESS_MARKS]
    vowels = [n for n, k in enumerate(sounds) if is_vowel(u[k])]
    stressed = set(vowel_stresses(code))
    main = primary_vowel(code)
    changed = False
    for number, n in enumerate(vowels):
        k = sounds[n]
        if u[k] != "H" or number in stressed or number not in (main - 1, main + 1) or \
                number in (0, len(vowels) - 1) or u[sounds[n - 1]] not in ("j", "C", "G") or \
                is_vowel(u[sounds[n + 1]]) or yu_of_listed_word(word, code, lexicon, n):
            continue
        u[k], changed = "u", True
    return "".join(u) if changed else code


def vowel_stresses(code):
    """The numbers of the code's stressed vowels (from 0), primary or
    secondary."""
    out, pending, number = [], False, 0
    for x in units(code):
        if x in STRESS_MARKS:
            pending = True
        elif is_vowel(x):
            if pending:
                out.append(number)
            pending, number = False, number + 1
    return out


def yu_of_listed_word(word, code, lexicon, site):
    """Whether the long u at index site of the code's sounds is that of a
    listed word in the word: the last vowel of a stem before its endings
    ("contributed", "rescheduling", "refuges", "valueless"), or the first
    vowel of a listed last part after a prefix or a listed word of four
    letters or more ("subhuman", "dehumidify", "inhumane",
    "alphanumeric")."""
    sounds = plain_sounds(code)
    for k in range(2, len(word) - 2):
        head, rest = word[:k], word[k:]
        if head not in YU_PREFIXES and not (len(head) >= 4 and lexicon.words.get(head) == head):
            continue  # "ammunition" is no "am" and "munition"
        rest_code = lexicon.code(rest) if lexicon.words.get(rest) == rest else None
        tail = plain_sounds(rest_code) if rest_code else []
        start = len(sounds) - len(tail)
        if tail and 0 < start <= site and sounds[start:] == tail and \
                not any(is_vowel(x) for x in tail[:site - start]):
            return True  # "subhuman"
    for k in range(3, len(word)):
        base, ending = word[:k], word[k:]
        if not YU_STEM_ENDINGS.fullmatch(ending):
            continue
        for j in range(0, len(base) - 2):
            head = base[:j]
            if head and head not in LONG_STEM_PREFIXES and lexicon.words.get(head) != head:
                continue
            for stem in (base[j:], base[j:] + "e"):
                stem_code = lexicon.code(stem) if lexicon.words.get(stem) == stem else None
                theirs = plain_sounds(stem_code) if stem_code else []
                last = max((i for i, x in enumerate(theirs) if is_vowel(x)), default=-1)
                if last >= 0 and theirs[last] == "H" and site >= last and \
                        sounds[site - last:site - last + len(theirs)] == theirs:
                    return True  # "contributed"
    return False


def neur_vowel(word, code, lexicon):
    """The "eu" of "neur-" before a vowel is the ʊə of "tour", as British
    learners' dictionaries print it: "neural" 'njuqrql, "neurology"
    njuq'rPlqGi, "neuron", "neurotic" (espeak: the uː of "new",
    'njHrql)."""
    if not re.search(r"neur[aeiouy]", word):
        return code
    return re.sub(r"njH(?=['\"]?r)", "njuq", code)


# Words whose ʊə after the main stress learners' dictionaries print as it
# is: "caricature" ˈkærɪkətʃʊə, "overture", "cynosure", "ordure".
FULL_URE_WORDS = ("caricatur", "overtur", "cynosur", "ordur", "coiffur", "rotogravur")
# The letters of an "-ur-" whose ʊə may be weak: not "our" ("contour",
# "detour", "paramour") nor "cur" ("manicure", "epicure", "sinecure").
WEAK_UR = re.compile(r"(?<![oc])ur")
# The sounds before the ʊə that join its j: "posture" 'pPsCq, "usurer".
URE_JOINS = {"t": "C", "z": "Z"}


def weak_ure(word, code, lexicon):
    """An unstressed "-ure" or "-ur-" after the main stress has a schwa, as
    learners' dictionaries print it, not espeak's ʊə of "tour": "posture"
    'pPsCq, "perjurer" 'pE:Gqrq, "conjurer", "inaugural" I'nLgjqrql,
    "usurer" 'jHZqrq, "tempura", "jodhpurs" (espeak: 'pPstjuq, 'jHzjuqrq);
    t and z before its j become tʃ and ʒ. A last part that is a listed
    word keeps that word's vowel ("larkspur" 'lRkspE: as "spur"). The ʊə
    stays in "-our" and "-cure" ("contour", "detour", "manicure"), in the
    words of FULL_URE_WORDS ("caricature", "overture") and in names."""
    if is_name(word, lexicon) or not WEAK_UR.search(word) or word.startswith(FULL_URE_WORDS):
        return code
    u = units(code)
    main = next((k for k in range(u.index("'"), len(u)) if is_vowel(u[k])), None) \
        if "'" in u else None
    if main is None:
        return code
    sites = [k for k in range(main + 1, len(u)) if u[k] == "uq"]
    if not sites:
        return code
    for k in range(3, len(word) - 2):
        part = word[k:]
        part_code = lexicon.code(part) if lexicon.words.get(part) == part and "ur" in part \
            else None
        tail = plain_sounds(part_code) if part_code else []
        ours = plain_sounds(code)[-len(tail):] if tail else []
        if tail and "uq" not in tail and len(ours) == len(tail) and \
                sum(a != b for a, b in zip(ours, tail)) == 1 and "uq" in ours:
            u[sites[-1]] = tail[ours.index("uq")]  # "larkspur" as "spur"
            return "".join(u)
    for k in reversed(sites):
        u[k] = "q"
        if k >= 2 and u[k - 1] == "j" and u[k - 2] in URE_JOINS:
            u[k - 2:k] = [URE_JOINS[u[k - 2]]]
    return "".join(u)


def stressed_at(u, k):
    """Whether the vowel at index k of the units carries a stress mark (the
    mark stands before the consonants of its syllable)."""
    k -= 1
    while k >= 0 and not is_vowel(u[k]):
        if u[k] in STRESS_MARKS:
            return True
        k -= 1
    return False


# The letters "or" before a vowel letter, not those of "oor" ("flooring").
WEAK_OR = re.compile(r"(?<![oau])or(?=[aeiouy])")
# Endings after a listed word whose ɔː stays: "storing", "explorers".
OR_ENDINGS = ("", "s", "es", "ing", "ings", "er", "ers", "ed", "able", "ably")


def weak_or(word, code, lexicon):
    """An unstressed ɔː before r and a vowel, spelt "or", after the first
    syllable, is a schwa, as learners' dictionaries print it: "decorator"
    'dekqreItq, "anorak" 'xnqrxk, "exploration" "eksplq'reISn,
    "meteorite", "phosphorus", "soporific" (espeak: the ɔː of
    "store", 'dekLreItq). The ɔː stays where it is the ɔː of a listed word
    inside the word ("storing", "backstory", "explorer", "semaphoring"),
    in a first syllable ("orate", "porosity") and in names."""
    if is_name(word, lexicon) or not WEAK_OR.search(word):
        return code
    u = units(code)
    sounds = [x for x in u if x not in STRESS_MARKS]
    index = [k for k, x in enumerate(u) if x not in STRESS_MARKS]
    vowels = [n for n, x in enumerate(sounds) if is_vowel(x)]
    sites = [n for n in vowels[1:-1] if sounds[n] == "L" and sounds[n + 1] == "r" and
             is_vowel(sounds[n + 2]) and not stressed_at(u, index[n])]
    if not sites:
        return code
    # listed words that end the word or stand before an ending, also with
    # the e they drop ("semaphoring")
    parts = {word[i:j] + e for i in range(len(word)) for j in range(i + 3, len(word) + 1)
             for e in ("", "e") if word[j:] in OR_ENDINGS}
    for part in sorted(parts):
        if part != word and listed_word(part, lexicon) and "L" in lexicon.code(part):
            # as the rule makes it: "soporifics" as "soporific" is now
            theirs_marked = units(weak_or(part, lexicon.code(part), lexicon))
            theirs = [x for x in theirs_marked if x not in STRESS_MARKS]
            # its ɔː, stressed or last ("store", "backstory"; not "oration")
            full = {n for n, k in enumerate(k for k, x in enumerate(theirs_marked)
                                            if x not in STRESS_MARKS)
                    if theirs[n] == "L" and (stressed_at(theirs_marked, k) or
                                             not any(is_vowel(x) for x in theirs[n + 1:]))}
            for start in range(len(sounds) - len(theirs) + 1):
                if sounds[start:start + len(theirs)] == theirs:
                    sites = [n for n in sites if n - start not in full]
    for n in sites:
        u[index[n]] = "q"
    return "".join(u)


def weak_some(word, code, lexicon):
    """The ending -some is weak, as learners' dictionaries print it:
    "awesome" 'Lsqm, "troublesome", "wholesome", "tiresomely",
    "winsomer", "threesomes" (espeak: the full vowel of "some", 'LsAm); not "some"
    itself."""
    m = re.search(r"(?<=[^'\"])sAm(?=(?:li|nqs|nqsIz|q|Ist|z)?$)", code)
    if not m or "'" not in code[:m.start()] or \
            not re.search(r".some(?:ly|ness|nesses|r|st|s)?$", word):
        return code
    return code[:m.start()] + "sqm" + code[m.end():]


def weak_a(word, code, lexicon):
    """An unstressed "a" after the main stress, in an open syllable before a
    weak vowel, is a schwa, as learners' dictionaries print it: "hexagon"
    'heksqgqn, "octagon", "pentagon", "tarragon", "syllabus" 'sIlqbqs,
    "bigamy", "abacus", "thalamus", "vassalage" (espeak: the æ of "trap",
    'heksxgqn). The æ stays where it is the vowel of a listed word that
    begins or ends the word ("bandwagon" as "wagon", "backpacker",
    "kidnapping", "calabashes", "dillydally"; "undercarriage") or before
    -er and -ery ("haberdasher", "windjammer", "haberdashery"), in -asm
    ("sarcasm" 'sRkxzqm, "enthusiasm") and before a full vowel
    ("pomegranate" as espeak reads it)."""
    u = units(code)
    main = code.find("'")
    if main < 0 or re.search(r"xzqmz?$", code):
        return code
    places = [k for k in range(main, len(u) - 2)
              if u[k] == "x" and u[k - 1] not in STRESS_MARKS and not is_vowel(u[k + 1]) and
              u[k + 1] not in STRESS_MARKS and u[k + 2] in ("q", "I", "i") and
              any(is_vowel(x) for x in u[main:k]) and
              not (re.search(r"er(?:s|y|ies)?$", word) and
                   "".join(u[k + 2:]) in ("q", "qz", "qri", "qriz"))]
    if not places:
        return code
    sounds = [x for x in u if x not in STRESS_MARKS]
    index = {k: sum(x not in STRESS_MARKS for x in u[:k]) for k in places}
    covered = set()
    for i in range(1, len(word)):
        for part, at_start in ((word[:i], True), (word[i:], False)):
            if len(part) < 3 or not listed_word(part, lexicon):
                continue
            theirs = [x for x in units(weak_a(part, lexicon.code(part), lexicon))
                      if x not in STRESS_MARKS]  # "hexagons" as "hexagon" is now
            start = 0 if at_start else len(sounds) - len(theirs)
            if start < 0 or sounds[start:start + len(theirs)] != theirs:
                continue
            covered |= {k for k, n in index.items()
                        if start <= n < start + len(theirs) and theirs[n - start] == "x"}
    for k in places:
        if k not in covered:
            u[k] = "q"
    return "".join(u)


# Endings that leave the stress of the word they are added to where it was.
STEM_STRESS_ENDINGS = ("s", "es", "ed", "d", "ing", "ings", "er", "ers", "est", "able", "ables",
                       "ably", "ment", "ments", "ness", "less", "ly", "ful", "ist", "ists", "ism",
                       "isms", "ery")


def stems_of(word):
    """The words of which the word may be a form made with one of those
    endings: "recyclable" of "recycle", "debugger" of "debug", "recopied"
    of "recopy", "relived" of "relive"."""
    out = []
    for ending in STEM_STRESS_ENDINGS:
        base = word[:-len(ending)]
        if not word.endswith(ending) or len(base) < 3:
            continue
        if ending == "d":
            out += [base] if base.endswith("e") else []
            continue
        out += [base, base + "e"]
        if base[-1] == base[-2]:
            out.append(base[:-1])
        if base.endswith("i"):
            out.append(base[:-1] + "y")
    return out


def split_units(code):
    """The units of a code with "aIq" and "auq" as a diphthong and a schwa,
    so that "humidify" 'aI' is a part of "humidifier" 'aIq'."""
    return [y for x in units(code) for y in ((x[:2], "q") if x in TRIPHTHONG_CODES else (x,))]


def stem_stress(word, code, lexicon):
    """A form made from a listed word with an ending that leaves the stress
    where it was is stressed as that word, with its vowels before the
    stress, where espeak reads it anew: "recyclable" "rJ'saIklqbl as
    "recycle", "reconstructs", "prerecords", "debugger" "dJ'bAgq,
    "humidifier" hjH'mIdIfaIq, "deranging", "partaker", "tattooist",
    "colonialism", "antiseptics" (espeak: rI'saIklqbl, "rJ'kPnstrAkts,
    'dJbAgq, 'hjHmIdIfaIq). Only where the form has the word's sounds
    from its stressed vowel on and its consonants before it, and none of
    the word's possible stems is stressed as the form already ("trusted"
    as "trust", not "trustee"); not where the word is stressed on its
    first syllable (the noun "insult" and the verb "insulted"), nor where
    the form would lose a secondary stress, nor for names and
    abbreviations."""
    if is_name(word, lexicon) or word in ABBREVIATIONS:
        return code
    ours = [x for x in split_units(code) if x not in STRESS_MARKS]
    fits = []
    for stem in stems_of(word):
        if stem in ABBREVIATIONS or not listed_word(stem, lexicon):
            continue
        stem_code = stem_stress(stem, lexicon.code(stem), lexicon)  # "recyclables"
        if "'" not in stem_code:
            if code.startswith("'"):
                return code  # as a stem of one syllable
            continue
        head = stem_code[:stem_code.index("'")]
        if code.startswith(head + "'"):
            return code
        marked = split_units(stem_code)
        vowel = next(k for k in range(marked.index("'"), len(marked)) if is_vowel(marked[k]))
        before = [x for x in marked[:vowel] if x not in STRESS_MARKS]
        rest = without_schwa([x for x in marked[vowel:] if x not in STRESS_MARKS])
        main = len(before)
        if not any(is_vowel(x) for x in before) or len(ours) <= main or \
                [is_vowel(x) for x in ours[:main]] != [is_vowel(x) for x in before] or \
                [x for x in ours[:main] if not is_vowel(x)] != \
                [x for x in before if not is_vowel(x)] or \
                without_schwa(ours[main:])[:len(rest)] != rest or \
                '"' in code[:code.find("'")] and '"' not in head:
            continue
        fits.append("".join(marked[:vowel]) + "".join(ours[main:]))
    return remark(fits[0]) if fits else code


def without_schwa(sounds):
    """The sounds without a schwa before l, m or n, which a syllabic
    consonant of a stem keeps before an ending ("circumstantially")."""
    return [x for k, x in enumerate(sounds)
            if not (x == "q" and k + 1 < len(sounds) and sounds[k + 1] in ("l", "m", "n"))]


def stressed_ean(word, code, lexicon):
    """A stressed -ean or -eum is two syllables, the long "i" and a schwa, as
    learners' dictionaries print them: "European" "juqrq'pJqn, "museum"
    mjH'zJqm (espeak: the one syllable of "near", mjH'zIqm)."""
    m = re.search(r"'([^'\"]*)Iq([nm]z?)$", code)
    if not re.search(r"e(an|um)s?$", word) or not m or any(is_vowel(x) for x in units(m.group(1))):
        return code
    return code[:m.start(2) - 2] + "Jq" + m.group(2)


def with_stress(code, primary, secondary=None):
    """The code with its stress marks replaced: the primary stress on its
    vowel number primary (from 0; negative counts from the end), a secondary
    one on vowel number secondary."""
    sounds = [x for x in units(code) if x not in STRESS_MARKS]
    vowels = [k for k, x in enumerate(sounds) if is_vowel(x)]
    marks = {vowels[primary]: "'"}
    if secondary is not None and vowels[secondary] != vowels[primary]:
        marks[vowels[secondary]] = '"'
    return remark("".join(marks.get(k, "") + x for k, x in enumerate(sounds)))


def primary_vowel(code):
    """The number of the vowel with the primary stress, from 0 (-1 when there
    is none)."""
    main = primary_index(code)
    sounds = [x for x in units(code) if x not in STRESS_MARKS]
    return sum(is_vowel(x) for x in sounds[:main]) if main >= 0 else -1


def final_stress(code):
    """Whether the primary stress is on the last vowel, or there is none (one
    syllable)."""
    sounds = [x for x in units(code) if x not in STRESS_MARKS]
    return primary_index(code) in (-1, max(k for k, x in enumerate(sounds) if is_vowel(x)))


def teen_stress(word, code, lexicon):
    """The numbers in -teen are stressed on -teen, as learners' dictionaries
    print them: "fifteen" "fIf'tJn, "seventeenth" (espeak: 'fIftJn)."""
    if not re.fullmatch(r"(thir|four|fif|six|seven|eigh|nine)teen(th)?s?", word):
        return code
    return with_stress(code, -1, 0)


# Words in -ee that are no person a verb acts on, or are stressed before it.
NOT_EE_NOUNS = {"committee", "employee", "coffee", "toffee", "bootee", "whoopee"}


def ee_stress(word, code, lexicon):
    """A person in -ee made from a listed verb is stressed on -ee, the verb's
    stressed syllable keeping a secondary stress: "trainee" "treI'nJ,
    "appointee" q"pOIn'tJ, "retiree" (espeak stresses the verb: q'pOIntJ);
    not "employee" and "committee". A word stressed on -ee already keeps its
    marks ("referee" "refq'rJ)."""
    m = re.fullmatch(r"([a-z]+?)ees?", word)
    if not m or word.rstrip("s") in NOT_EE_NOUNS or is_name(word, lexicon) or \
            not code.endswith(("J", "Jz")) or final_stress(code):
        return code
    for verb in (m.group(1), m.group(1) + "e"):
        verb_code = lexicon.code(verb)
        if len(verb) < 3 or not verb_code or is_name(verb, lexicon) or \
                not any(form in lexicon.words for form in (verb + "ing", verb[:-1] + "ing",
                                                          verb + verb[-1] + "ing")):
            continue
        return with_stress(code, -1, max(primary_vowel(verb_code), 0))
    return code


# Learned endings that stress the vowel they begin with, and the vowels
# from that one on: "micrometer" maI'krPmItq, "hexagonal", "protagonist".
STRESSING_ENDINGS = [("ometers?", "PIq"), ("ometry", "Pqi"), ("ometrists?", "PqI"),
                     ("agonal", "xq"), ("agonists?", "xqI"), ("iparous", "Iqq"),
                     ("ogenous", "Pqq"), ("[iy]gamy", "Iqi"),
                     ("ogamy", "Pqi"), ("egemony", "eqi")]


def learned_ending(word, code, lexicon):
    """Words in -ometer, -ometry, -agonal, -agonist, -iparous, -ogenous,
    -gamy and -gemony are stressed on the vowel the ending begins
    with, as in "thermometer" and "diagonal": "micrometer" maI'krPmItq,
    "optometrist", "hexagonal" hek'sxgqnl, "nitrogenous", "polygamy" (espeak
    stresses some on their first syllable and reads "meter": 'maIkrqumJtq)."""
    for ending, vowels in STRESSING_ENDINGS:
        if re.search(ending + "$", word) and not re.fullmatch(ending, word):
            break
    else:
        return code
    sounds, marked, pending = [], set(), False
    for x in units(code):
        if x in STRESS_MARKS:
            pending = True
            continue
        if pending and is_vowel(x):
            marked.add(len(sounds))
            pending = False
        sounds.append(x)
    places = [k for k, x in enumerate(sounds) if is_vowel(x)]
    if len(places) <= len(vowels):
        return code
    for k, v in zip(places[-len(vowels):], vowels):
        sounds[k] = v
    # an earlier stress stays as a secondary one, unless right before the
    # new one: "anemometer" "xnI'mPmItq, "micrometer" maI'krPmItq
    main = places.index(places[-len(vowels)])
    secondary = [n for n in range(main - 1) if places[n] in marked]
    return with_stress("".join(sounds), main, secondary[0] if secondary else None)


# Prefixes of number, in their full form, before adjectives and adverbs.
NUMBER_PREFIXES = {"bi": "baI", "tri": "traI", "semi": "semi", "multi": "mAlti", "mono": "mPnq"}


def number_prefix(word, code, lexicon):
    """An adjective or adverb in -al or -ly made from a listed one with bi-,
    tri-, semi-, multi- or mono- keeps the stress of its stem, the prefix a
    secondary one: "biweekly" "baI'wJkli, "trilateral", "semimonthly",
    "monolingual" "mPnq'lINgwql, "monolinguals" (espeak stresses the
    prefix: 'bIwJkli); not an adverb of a word that begins so
    ("bitingly")."""
    adjective = re.sub(r"(ly|lies)$", "", word)
    if primary_vowel(code) != 0 or adjective != word and adjective in lexicon.words:
        return code
    for prefix, prefix_code in NUMBER_PREFIXES.items():
        rest = word[len(prefix):]
        listed = lexicon.words.get(rest) == rest
        rest_code = lexicon.code(rest) or ""
        singular = rest[:-1]
        if not listed and rest.endswith("s") and lexicon.words.get(singular) == singular and \
                lexicon.code(singular):  # a plural: "monolinguals"
            listed = True
            rest_code = lexicon.code(singular) + plural_ending(lexicon.code(singular))
        if word.startswith(prefix) and len(rest) >= 5 and re.search(r"(al|ly|lies)s?$", rest) and \
                listed and "'" in rest_code:
            return remark('"' + prefix_code + rest_code.replace('"', ""))
    return code


# Words after mid- that take the main stress off it: "midnight" ˈmɪdnaɪt,
# "midpoint", "midland", "midwife" (but "midway" ˌmɪdˈweɪ).
MID_FIRST = {"land", "most", "night", "point", "riff", "town", "wife", "wive"}


def mid_stress(word, code, lexicon):
    """mid- before a listed word has a secondary stress, the word its own
    stress, as learners' dictionaries print them: "midway" "mI'dweI,
    "midsummer" "mId'sAmq, "midwinter", "midstream", "midair" "mI'deq
    (espeak: 'mIdweI, mI'deq); not the words of MID_FIRST ("midnight",
    "midpoint", "midwives"). Only where the code is "mId" and the word's
    consonants; the vowels are the word's ("midyear" "mI'djIq as "year",
    where espeak has 'mIdjiq)."""
    rest = word[3:]
    if not word.startswith("mid") or len(rest) < 3 or lexicon.words.get(rest) != rest or \
            rest in MID_FIRST or inflection_of(rest, lexicon) in MID_FIRST:
        return code
    rest_code = lexicon.code(rest) or ""
    # espeak's two syllables of an unstressed "ear" are the word's one
    ours = plain_sounds(code.replace("iq", "Iq"))
    theirs = ["m", "I", "d"] + plain_sounds(rest_code)
    if len(ours) != len(theirs) or not all(a == b or is_vowel(a) and is_vowel(b)
                                           for a, b in zip(ours, theirs)):
        return code
    body = rest_code.replace('"', "")
    if "'" not in body:
        body = "'" + body  # one syllable: "midweek" "mI'dwJk
    return remark('"mId' + body)


def compass_stress(word, code, lexicon):
    """The points of the compass between north or south and east or west,
    and the words made from them, are stressed on "east" or "west", with a
    secondary stress on "north" or "south": "northeast" "nL'TJst,
    "southwestern", "northeasterly" (espeak: 'nLTJst, sau'Twest)."""
    if not re.match(r"(north|south)(east|west)", word) or syllables(code) < 2:
        return code
    return with_stress(code, 1, 0)


def ese_stress(word, code, lexicon):
    """Names of peoples and languages in -ese are stressed on -ese:
    "Burmese" "bE:'mJz, "Maltese", "Siamese" (espeak: 'bE:mJz)."""
    if not word.endswith("ese") or not is_name(word, lexicon) or \
            not code.endswith("Jz") or final_stress(code):
        return code
    return with_stress(code, -1, 0)


WORD_RULES = [bath_vowel, devoiced_ending, no_yod, greek_ch, single_sound, singular_s, prefix_n,
              compound_junction, trans_z, name_z, stem_ng, final_ng, voiced_s, latin_z,
              prefix_re_z, re_again, pre_before, stem_s, adverb_stress, latin_penult,
              stressed_ean, house_z, teen_stress, ee_stress, ese_stress, compass_stress,
              learned_ending, number_prefix, mid_stress, weak_first_vowel, measure_ful, un_stress,
              prefix_stress, first_full_vowel, first_secondary, part_vowels, prefix_i,
              happy_first_part, weak_u, weak_yu, weak_i, neur_vowel, weak_ure, weak_some, weak_a,
              stem_stress, weak_or, vowel_stem_form, comparative, plural_of_singular]


def apply_word_rules(lexicon, rules=None):
    """The codes of every word of the lexicon after the word rules. Each rule
    goes over the whole list in turn, so that it sees what the rules before
    it made of a word's stem or parts."""
    for rule in WORD_RULES if rules is None else rules:
        lexicon = Lexicon(lexicon.words, {word: rule(word, code, lexicon)
                                          for word, code in lexicon.codes.items()},
                          lexicon.espeak_knows)
    return lexicon.codes


def past_ending(code):
    """The -ed of a past form after the code: "Id" after t and d, "t" after
    another voiceless consonant, "d" after any other sound."""
    last = units(code)[-1]
    return "Id" if last in ("t", "d") else "t" if last in VOICELESS else "d"


def inflected_forms(word, code):
    """The inflected forms of a word with their codes: -s or -es (after s,
    x, z, ch, sh and o), -ed and -ing (with a dropped e or a doubled last
    consonant, a linking r after r), and for a word in -y, -ier and -iest."""
    stems = [word]
    if word.endswith("e"):
        stems.append(word[:-1])
    if re.search(r"[^aeiou][aeiou][bdgklmnprt]$", word):
        stems.append(word + word[-1])
    forms = {word + "s": code + plural_ending(code)}
    if re.search(r"([sxzo]|[cs]h)$", word):  # "mantises", not "coupes" of "coup"
        forms[word + "es"] = code + plural_ending(code)
    # the linking r before -ing: "chauffeuring" 'SqufqrIN
    linking = "r" if re.search(r"re?$", word) and is_vowel(units(code)[-1]) else ""
    for stem in stems:
        forms[stem + "ed"] = code + past_ending(code)
        forms[stem + "ing"] = code + linking + "IN"
    if word.endswith("e"):
        forms[word + "d"] = code + past_ending(code)
    if word.endswith("y") and code.endswith("i"):
        forms[word[:-1] + "ier"] = code + "q"
        forms[word[:-1] + "iest"] = code + "Ist"
    marked = {}
    for form, form_code in forms.items():
        if "'" not in form_code and sum(is_vowel(x) for x in units(form_code)) >= 2:
            form_code = "'" + form_code
        marked[form] = remark(form_code)
    return marked


def with_inflected_forms(overrides, words):
    """The overrides and the listed inflected forms of their words that the
    list does not override itself ("chastise" gives "chastised"); not of the
    short function words ("a" gives no "as")."""
    out = {}
    for word, code in sorted(overrides.items()):
        if len(word) < 4:
            continue
        for form, form_code in inflected_forms(word, code).items():
            if form in words and form not in overrides:
                out.setdefault(form, form_code)
    out.update(overrides)
    return out


CODE_CHARACTERS = set("pbtdkgfvszhmnwlrjTDSZCGNiIJexaARoOLPuHEq:'\"")


def read_overrides(path=OVERRIDES_FILE):
    """The override list: word, code and the reason, TAB-separated; "#"
    starts a comment line."""
    overrides = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 3 or not all(fields) or not set(fields[1]) <= CODE_CHARACTERS:
                sys.exit(f"{path}:{number}: expected a word, its code and the reason, "
                         "TAB-separated")
            overrides[fields[0]] = fields[1]
    return overrides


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

    def phonemes(self, word):
        """The phonemes of a word in IPA; a blank between words."""
        mode = self.IPA | (ord(self.SEPARATOR) << 8)
        text = ctypes.create_string_buffer(word.encode())
        pointer = ctypes.c_void_p(ctypes.addressof(text))
        clauses = []
        while pointer.value:
            clauses.append(self.lib.espeak_TextToPhonemes(ctypes.byref(pointer), 0, mode).decode())
        return " ".join(clauses)

    TRACE = 0x08  # the phoneme trace: which words espeak found in its list

    def knows(self, word):
        """Whether espeak's own pronunciation list holds the word, rather
        than its spelling rules guessing it: the trace says "Found: 'word'"."""
        libc = ctypes.CDLL(None)
        libc.open_memstream.restype = ctypes.c_void_p
        libc.open_memstream.argtypes = [ctypes.POINTER(ctypes.c_char_p),
                                        ctypes.POINTER(ctypes.c_size_t)]
        libc.fclose.argtypes = [ctypes.c_void_p]
        self.lib.espeak_SetPhonemeTrace.argtypes = [ctypes.c_int, ctypes.c_void_p]
        buffer, size = ctypes.c_char_p(), ctypes.c_size_t()
        stream = libc.open_memstream(ctypes.byref(buffer), ctypes.byref(size))
        self.lib.espeak_SetPhonemeTrace(self.TRACE, stream)
        try:
            self.phonemes(word)
        finally:
            self.lib.espeak_SetPhonemeTrace(0, None)
            libc.fclose(stream)
        trace = ctypes.string_at(buffer, size.value).decode(errors="replace")
        libc.free(buffer)
        return f"Found: '{word}' " in trace

    def code(self, word):
        ipa = self.phonemes(word)
        if " " in ipa:
            raise Unmappable("more than one word")
        return code_of(ipa.split(self.SEPARATOR), word=word)


# ---------------------------------------------------------------------------
# Names. espeak reads a name that its own list lacks by the rules of English
# spelling, which serve foreign names badly ("Trujillo", "Medici") and stress
# many on their first syllable by default. Such a name is kept only where it
# agrees with the CMU pronouncing dictionary, as Debian ships it for
# Festival, on the stressed syllable and the consonants, setting aside what
# British and American English do differently (the r after a vowel, the j
# of "new"): a learner is better served by no transcription than by a wrong
# one. The CMU dictionary is American, so only that agreement is taken from
# it, never a sound.

CMU_FILE = "/usr/share/festival/dicts/cmu/cmudict-0.4.out"  # package festlex-cmu
CMU_LINE = re.compile(r'\("([^"]*)" \S+ \((.*)\)\)\s*$')
CMU_SYLLABLE = re.compile(r"\(\(([^()]*)\) ([01])\)")
CMU_VOWELS = {"aa", "ae", "ah", "ao", "aw", "ax", "ay", "eh", "er", "ey", "ih", "iy", "ow", "oy",
              "uh", "uw"}
CMU_CONSONANTS = {"p": "p", "b": "b", "t": "t", "d": "d", "k": "k", "g": "g", "f": "f", "v": "v",
                  "s": "s", "z": "z", "hh": "h", "m": "m", "n": "n", "ng": "N", "w": "w", "l": "l",
                  "r": "r", "y": "j", "th": "T", "dh": "D", "sh": "S", "zh": "Z", "ch": "C",
                  "jh": "G"}
# The j of "new" and "tune", which British English keeps after these.
YOD_AFTER = set("tdnszlT")


class Pronunciation:
    """A pronunciation as the comparison sees it: its sounds, each a code
    letter of a consonant or "V" for a vowel, with whether it is the nucleus
    of a syllable (a vowel, a syllabic l or n) and whether it is an
    r-coloured vowel; its number of syllables and its stressed syllables,
    counted from 0, the primary one last."""

    def __init__(self, sounds, syllables, stressed):
        self.sounds, self.syllables, self.stressed = sounds, syllables, stressed

    def consonants(self):
        """The consonants, without an r after a vowel that no syllable
        follows, the j after t, d, n, s, z, l and th, and a w or j between
        vowels; an r-coloured vowel before a syllable has its r."""
        sounds = []
        for k, (sound, nucleus, rhotic) in enumerate(self.sounds):
            sounds.append((sound, nucleus))
            if rhotic and k + 1 < len(self.sounds) and self.sounds[k + 1][1]:
                sounds.append(("r", False))
        kept = []
        for k, (sound, nucleus) in enumerate(sounds):
            before = sounds[k - 1] if k else None
            after = sounds[k + 1] if k + 1 < len(sounds) else None
            if sound == "r" and before and before[0] == "V" and not (after and after[1]):
                continue
            if sound == "j" and before and before[0] in YOD_AFTER:
                continue
            kept.append((sound, nucleus))
        return [sound for k, (sound, nucleus) in enumerate(kept) if sound != "V" and not (
            sound in ("w", "j") and 0 < k < len(kept) - 1 and kept[k - 1][0] == "V" and
            kept[k + 1][0] == "V")]


def read_cmu(path=CMU_FILE):
    """The CMU dictionary by word (lower case): a list of pronunciations,
    one for each entry."""
    cmu = {}
    with open(path, encoding="latin-1") as f:
        for line in f:
            m = CMU_LINE.match(line)
            if m and re.fullmatch(r"[a-zA-Z]+", m.group(1)):
                cmu.setdefault(m.group(1).lower(), []).append(cmu_pronunciation(m.group(2)))
    return cmu


def cmu_pronunciation(body):
    """One entry of the CMU dictionary. The h of a last syllable "ham" after
    a consonant is left out, as British names say it ("Birmingham",
    "Durham"; American readings say the h)."""
    sounds, stressed = [], []
    syllables = CMU_SYLLABLE.findall(body)
    for n, (phones, stress) in enumerate(syllables):
        phones = phones.split()
        if n + 1 == len(syllables) and n and phones in (["hh", "ax", "m"], ["hh", "ae", "m"]) and \
                syllables[n - 1][0].split()[-1] not in CMU_VOWELS:
            phones = phones[1:]
        for phone in phones:
            if phone in CMU_VOWELS:
                sounds.append(("V", True, phone == "er"))
            else:
                sounds.append((CMU_CONSONANTS.get(phone, phone), False, False))
        if stress == "1":
            stressed.append(n)
    return Pronunciation(sounds, len(syllables), stressed)


def our_pronunciation(code):
    """The code as the comparison sees it; a syllabic l or n as the
    generator writes them ("table" 'teIbl, "button" 'bAtn), "aIq" and "auq"
    of two syllables."""
    u = units(code)
    sounds, syllables, stressed, pending = [], 0, [], ""
    plain = [x for x in u if x not in STRESS_MARKS]
    k = 0
    for x in u:
        if x in STRESS_MARKS:
            pending = x
            continue
        before = plain[k - 1] if k else None
        after = plain[k + 1] if k + 1 < len(plain) else None
        nucleus = is_vowel(x) or before is not None and not is_vowel(before) and \
            not (after and is_vowel(after)) and \
            (x == "l" or x == "n" and before in SYLLABIC_N_AFTER and k >= 2 and
             is_vowel(plain[k - 2]))
        if nucleus:
            if pending == "'":
                stressed.append(syllables)
            pending = ""
            syllables += 2 if x in TRIPHTHONG_CODES else 1
        sounds.append(("V" if is_vowel(x) else x, nucleus, False))
        k += 1
    return Pronunciation(sounds, syllables, stressed[-1:])


TRIPHTHONG_CODES = {"aIq", "auq"}


def agrees_with_cmu(code, entries):
    """Whether the code agrees with one of the CMU entries of its word on
    the consonants and the stressed syllable: the same syllable from the
    start, or one of CMU's stressed ones where it marks several (its
    secondary stress is written as a primary one); words of one syllable
    agree on stress with words of one syllable only."""
    ours = our_pronunciation(code)
    for cmu in entries or ():
        if ours.consonants() != cmu.consonants():
            continue
        if ours.syllables < 2 and cmu.syllables < 2:
            return True
        if ours.syllables >= 2 and cmu.syllables >= 2 and ours.stressed and \
                ours.stressed[0] in cmu.stressed:
            return True
    return False


def names_left_out(codes, lexicon, kept, cmu):
    """The names to leave out: those that espeak reads by its spelling rules
    (its own list lacks them) and that disagree with the CMU dictionary or
    are missing from it. The names of the set kept (the override list) stay,
    and so does a plural missing from the CMU dictionary whose code is the
    code of a word that stays and the plural ending ("Decembers",
    "Bostons")."""
    out = {word for word, code in codes.items()
           if is_name(word, lexicon) and word not in kept and
           not lexicon.espeak_knows(word) and not agrees_with_cmu(code, cmu.get(word))}
    for word in sorted(out):
        if word in cmu:
            continue
        singulars = [word[:-1]] + ([word[:-2]] if re.search(r"([sxzo]|[cs]h)es$", word) else [])
        for singular in singulars if word.endswith("s") else ():
            singular_code = codes.get(singular)
            if singular_code and singular not in out and \
                    unmarked(codes[word]) == unmarked(singular_code + plural_ending(singular_code)):
                out.discard(word)
                break
    return sorted(out)


# ---------------------------------------------------------------------------
# Abbreviations. The word list holds abbreviations without their full stop;
# espeak reads some as the words they stand for ("dept", "Ltd", "Mr") and
# others as words of their own ("capt" kxpt, "govt" gPvt, "Okla"). Each is
# written as the word it stands for, with that word's code, or left out
# where it stands for more than one word or for none that the list holds
# (a chemical symbol, "pt" for "pint" or "point"). Initialisms said letter
# by letter ("mph", "rpm", "cc") are no abbreviations in this sense and keep
# espeak's letters.
ABBREVIATION_TEXT = """
    abbr abbreviation       acct account            adj adjective           adv adverb
    advt advertisement      amt amount              approx approximately    assn association
    asst assistant          atty attorney           avdp avoirdupois        avg average
    bldg building           blvd boulevard          chapt chapter           cm centimetre
    conj conjunction        contd continued         dept department         doz dozen
    dz dozen                ea each                 fwd forward             govt government
    hgt height              hrs hours               ht height               hwy highway
    kg kilogram             km kilometre            lb pound                lbs pounds
    masc masculine          mfg manufacturing       mfr manufacturer        mg milligram
    misc miscellaneous      ml millilitre           natl national           obj object
    pct percent             pd paid                 pkg package             pkwy parkway
    qt quart                ques questions          recd received           rte route
    secy secretary          sq square               subj subject            tbs tablespoons
    tbsp tablespoon         tsp teaspoon            vs versus               wk week
    wkly weekly             wt weight               yd yard                 capt captain
    maj major               sgt sergeant            lt lieutenant           jr junior
    esq esquire             mr mister               mt mount                rd road
    ave avenue              bros brothers           corp corporation        ltd limited
    jan january             feb february            apr april               aug august
    sep september           sept september          oct october             nov november
    dec december            mon monday              tues tuesday            thur thursday
    thurs thursday          fri friday              jun june                jul july
    ala alabama             ariz arizona            colo colorado           fla florida
    kans kansas             mich michigan           minn minnesota          nev nevada
    okla oklahoma           wis wisconsin           wyo wyoming             va virginia
    wm william              robt robert
    assoc -    cf -       ch -       cont -     cs -       ct -       cu -       dd -
    dded -     dding -    dds -      excl -     fl -       fr -       ft -       gov -
    gr -       gs -       illus -    ind -      int -      kc -       ks -       pt -
    rm -       rs -       sh -       ts -       hon -      sen -      av -       geo -
    bk -       br -       ac -       ag -       ar -       au -       bi -       cd -
    er -       fe -       ga -       na -       ne -       pm -       pu -       rb -
    si -       ta -       tb -       th -
    ca -       co -       comm -     dr -       esp -      gm -       hr -       inc -
    mm -       mont -     ms -       nos -      oz -       pg -       pl -       pp -
    pres -     pron -     resp -     sr -       st -       treas -    yr -       yrs -
""".split()
# The last rows are abbreviations that a learner meets standing for more
# than one word, which the lower-case look-up cannot tell apart: "ca" circa
# or California, "co" company or county, "comm" committee, commission or
# communication, "Dr" doctor or drive, "esp" especially or ESP said letter
# by letter, "gm" gram or GM, "hr" hour or HR, "inc" incorporated or
# including, "mm" millimetre or the "mm" of a speaker, "Mont" Montana or
# the French "mont" of "Mont Blanc", "Ms" the title or manuscript, "nos"
# numbers or the plural of "no", "oz" ounce or Oz, "pg" page or PG, "pl"
# plural or place, "pp" pages or past participle, "pres" president or
# present, "pron" pronoun or pronunciation, "resp" respectively or
# respiratory, "Sr" senior or sister, "St" saint or street, "treas"
# treasurer or treasury, "yr" and "yrs" year(s) or your(s).
# abbreviation -> the word it stands for, or None ("-") for none
ABBREVIATIONS = {a: (None if w == "-" else w)
                 for a, w in zip(ABBREVIATION_TEXT[::2], ABBREVIATION_TEXT[1::2])}


def expand_abbreviations(codes, abbreviations=None):
    """The codes with each abbreviation written as the word it stands for,
    or left out where it stands for none the codes hold; the abbreviations
    left out, sorted."""
    out, left_out = dict(codes), []
    for abbreviation, word in (ABBREVIATIONS if abbreviations is None else abbreviations).items():
        if word in codes:
            out[abbreviation] = codes[word]
        elif out.pop(abbreviation, None) is not None:
            left_out.append(abbreviation)
    return out, sorted(left_out)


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
    overrides = read_overrides()
    codes = {}
    left_out = {}
    for key in sorted(words):
        try:
            codes[key] = espeak.code(words[key])
        except Unmappable as e:
            if key not in overrides:
                left_out.setdefault(str(e), []).append(key)
    unknown = sorted(set(overrides) - set(words))
    if unknown:
        sys.exit("overrides of words not in the word list: " + ", ".join(unknown))
    overrides = with_inflected_forms(overrides, words)
    # The rules see the overridden words as the overrides give them, so that
    # a word made from one follows it; then the overrides win.
    lexicon = Lexicon(words, {**codes, **overrides}, espeak.knows)
    codes = apply_word_rules(lexicon)
    codes.update(overrides)
    names = names_left_out(codes, Lexicon(words, codes, espeak.knows), overrides, read_cmu())
    for word in names:
        del codes[word]
    unknown = sorted(set(ABBREVIATIONS) - set(words))
    if unknown:
        sys.exit("abbreviations not in the word list: " + ", ".join(unknown))
    codes, abbreviations = expand_abbreviations(codes)
    lines = [f"{n}\t{key}\t{codes[key]}\n" for n, key in enumerate(sorted(codes), 1)]
    with open(output, "w", encoding="ascii", newline="\n") as f:
        f.writelines(lines)
    print(f"{len(lines)} words written to {os.path.normpath(output)}")
    print(f"{sum(len(v) for v in left_out.values())} words left out:")
    for reason, keys in sorted(left_out.items(), key=lambda item: -len(item[1])):
        print(f"  {reason!r}: {len(keys)} ({', '.join(keys[:6])}{', ...' if len(keys) > 6 else ''})")
    written = sorted(a for a, word in ABBREVIATIONS.items() if word in codes)
    print(f"{len(written)} abbreviations written as the words they stand for; "
          f"{len(abbreviations)} left out ({', '.join(abbreviations[:6])}, ...)")
    kept = sum(is_name(key, lexicon) for key in codes if key not in ABBREVIATIONS)
    print(f"{len(names)} names left out, read by espeak's spelling rules and not as the CMU "
          f"dictionary has them ({', '.join(names[:6])}, ...); {kept} names kept")
    for p in PACKAGES:
        print(f"{p} {package_version(p)}")


if __name__ == "__main__":
    main()
