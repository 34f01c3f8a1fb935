#!/usr/bin/python3
"""The rules of tools/make_transcription_dictionary.py, each on a table of
words with the code before the rule and after it. Needs neither espeak-ng
nor the word list: the phone rules read espeak's IPA as written here, the
word rules a small lexicon of their own."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import make_transcription_dictionary as gen  # noqa: E402

# The words the word rules look up: code, and "Name" for a name.
LEXICON = {
    "bang": "bxN", "hang": "hxN", "hanging": "'hxNIN", "over": "'quvq", "out": "aut",
    "sting": "stIN", "stinging": "'stININ", "ring": "rIN", "leader": "'lJdq",
    "long": "lPN", "longest": "'lPNgIst", "longing": "'lPNIN", "hung": "hAN", "sing": "sIN",
    "tingle": "'tINgl", "ting": "tIN", "led": "led",
    "sun": "sAn", "glasses": "'glRsIz", "sung": "sAN", "lasses": "'lxsIz",
    "pan": "pxn", "cake": "keIk", "pancake": "'pxNkeIk", "dooms": "dHmz", "day": "deI", "land": "lxnd",
    "lands": "lxndz", "cape": "keIp", "grave": "greIv", "graves": "greIvz", "stone": "stqun",
    "tone": "tqun", "bank": "bxNk", "ban": "bxn", "king": "kIN", "man": "mxn", "kind": "kaInd",
    "con": "kPn", "cave": "keIv", "vain": "veIn", "glorious": "'glLriqs", "tran": "trxn", "sit": "sIt",
    "nerve": "nE:v", "named": "neImd", "clean": "klJn",
    "focus": "'fqukqs", "book": "buk", "case": "keIs", "mid": "mId",
    "spokes": "spquks", "prism": "'prIzqm", "slate": "sleIt", "anxious": "'xNkSqs",
    "cheese": "CJz", "resist": "rI'zIst", "dens": "denz", "cause": "kLz",
    "ballet": "'bxleI", "census": "'sensqs", "anaconda": "\"xnq'kPndq", "house": "haus",
    "nose": "nquz", "nos": "nPs", "corpse": "kLps", "corps": "kL", "doe": "dqu",
    "mantis": "'mxntIs", "whereas": "\"weq'rxz", "his": "hIz",
    "under": "'Andq", "go": "gqu", "hither": "'hIDq", "to": "tu",
    "sinclair": ("'sINkleq", "Sinclair"), "sin": "sIn", "clair": "kleq", "settle": "'setl",
    "search": "sE:C",
    "lis": ("lIs", "Lis"), "band": "bxnd", "beak": "bJk", "side": "saId", "sumptuous": "'sAmpCHqs",
    "sales": "seIlz", "people": "'pJpl", "on": "Pn", "in": "In", "going": "'gquIN",
    "crease": "krJs", "spas": "spRz", "tic": "tIk", "ink": "INk",
    "train": "treIn", "training": "'treInIN", "appoint": "q'pOInt", "appointing": "q'pOIntIN",
    "retire": "rI'taIq", "retiring": "rI'taIqrIN", "refer": "rI'fE:", "referring": "rI'fE:rIN",
    "commit": "kq'mIt", "committing": "kq'mItIN", "maltese": ("'mPltJz", "Maltese"),
    "chinese": ("CaI'nJz", "Chinese"),
    "weekly": "'wJkli", "lateral": "'lxtqrl", "biting": "'baItIN", "tingly": "'tINgli",
    "vial": "'vaIql", "attach": "q'txC",
    "queen": "kwJn", "word": "wE:d", "pitt": ("pIt", "Pitt"), "baker": "'beIkq",
    "queensland": ("'kwJnslqnd", "Queensland"), "wordsworth": ("'wE:dswE:T", "Wordsworth"),
    "pittsburgh": ("'pItsbE:g", "Pittsburgh"), "bakersfield": ("'bxkqsfJld", "Bakersfield"),
    "class": "klRs", "room": "rHm", "broad": "brLd", "waste": "weIst", "age": "eIG",
    "rate": "reIt", "ant": "xnt", "aster": "'xstq", "lance": "lRns",
    "lancaster": ("'lxNkxstq", "Lancaster"),
    "build": "bIld", "write": "raIt", "capitulate": "kq'pICuleIt", "adjust": "q'GAst",
    "move": "mHv", "fining": "'faInIN", "bate": "beIt", "port": "pLt", "dress": "dres",
    "atlantis": ("qt'lxntIs", "Atlantis"),
    "kraft": ("krxft", "Kraft"), "glassman": ("'glxsmqn", "Glassman"),
    "passover": ("'pRsquvq", "Passover"), "passovers": ("'pRsquvqz", "Passovers"),
    "glass": "glRs",
    "acceptable": "qk'septqbl", "believable": "bI'lJvqbl", "objectionable": "qb'GekSqnqbl",
    "necessary": "'nesqsqri", "recognised": "'rekqgnaIzd", "expected": "Ik'spektId",
    "argue": "'RgjH", "value": "'vxljH", "rescue": "'reskjH", "through": "TrH", "who": "hH",
    "ever": "'evq", "evil": "'Jvl", "do": "dH", "sinew": "'sInjH", "alt": "Plt", "rue": "rH",
    "toxin": "'tPksIn", "body": "'bPdi", "circle": "'sE:kl", "bus": "bAs",
    "national": "'nxSqnl",
    "determine": "dI'tE:mIn", "citation": "saI'teISn", "percussion": "pq'kASn",
    "activate": "'xktIveIt", "sight": "saIt", "see": "sJ", "spur": "spE:",
    "way": "weI", "summer": "'sAmq", "air": "eq", "year": "jIq", "night": "naIt",
    "wive": "waIv", "wives": "waIvz", "get": "get", "lingual": "'lINgwql",
    "desdemona": ("dIzdI'mqunq", "Desdemona"), "philadelphia": ("fIlq'delfiq", "Philadelphia"),
    "conscious": "'kPnSqs", "subside": "sqb'saId", "sided": "'saIdId", "traction": "'trxkSqn",
    "contribute": "kqn'trIbjHt", "human": "'hjHmqn", "humidify": "hjH'mIdIfaI", "am": "xm",
    "munition": "mjH'nISn",
    "by": "baI", "product": "'prPdAkt", "mini": "'mIni", "series": "'sIqriz",
    "typeset": "'taIpset", "mentor": "'mentL", "straw": "strL", "berry": "'beri",
    "dying": "'daIIN", "bandy": "'bxndi", "anti": "'xnti", "thesis": "'TJsIs", "semi": "'semi",
    "nary": "'neqri", "zombi": "'zPmbaI",
    "tread": "tred", "treat": "trJt",
    "recycle": "\"rJ'saIkl", "recyclable": "rI'saIklqbl", "cycle": "'saIkl",
    "reconstruct": "\"rJkqn'strAkt", "debug": "\"dJ'bAg", "derange": "dI'reInG",
    "tattoo": "tq'tH", "humidify": "hjH'mIdIfaI", "circumstantial": "\"sE:kqm'stxnSl",
    "insult": "'InsAlt", "trust": "trAst", "trustee": "\"trA'stJ", "violin": "vaIq'lIn",
    "severe": "sI'vIq", "sever": "'sevq", "hexagon": "'heksxgqn", "wagon": "'wxgqn",
    "bandwagon": "'bxndwxgqn", "kidnap": "'kIdnxp", "dally": "'dxli",
    "weigh": "weI", "weighs": "weIz", "number": "'nAmbq", "outnumber": "aut'nAmbq",
    "brief": "brJf", "valued": "'vxljHd", "flat": "flxt", "deflate": "dJ'fleIt",
    "stand": "stxnd", "standing": "'stxndIN", "mode": "mqud", "heat": "hJt", "paid": "peId",
    "judgement": "'GAGmqnt", "vent": "vent", "pare": "peq", "face": "feIs", "decease": "dI'sJs",
    "handful": "'hxndfl", "handfuls": "'hxndflz", "hopeful": "'hqupfl", "hopefuls": "'hqupflz",
    "hopefully": "'hqupfqli", "lead": "lJd", "mislead": "mI'slJd", "take": "teIk",
    "any": "'eni", "alley": "'xli", "ways": "weIz", "ani": "'xni", "mate": "meIt",
    "multi": "'mAlti", "ply": "plaI",
    "story": "'stLri", "explore": "Ik'splL", "oration": "L'reISn", "semaphore": "'semqfL",
    "nor": "nL", "decor": "'deIkL",
    "copy": "'kPpi", "volley": "'vPli", "henna": "'henq", "survey": "'sE:veI", "happy": "'hxpi",
    "busy": "'bIzi",
    "overlie": "\"quvq'laI", "overly": "'quvqli",
    "squalid": "'skwPlId", "squalidest": "'skwPlaIdIst", "humane": "hjH'meIn",
    "humanest": "'hjHmeInIst", "sober": "'squbq", "soberest": "'squbrIst", "fine": "faIn",
    "finest": "'faInIst",
    "chairman": "'Ceqmqn", "adman": "'xdmxn", "woman": "'wumqn", "birdcage": "'bE:dkeIG",
}
WORDS = {w: (v[1] if isinstance(v, tuple) else w) for w, v in LEXICON.items()}
CODES = {w: (v[0] if isinstance(v, tuple) else v) for w, v in LEXICON.items() if v}


def lexicon():
    return gen.Lexicon(WORDS, CODES, espeak_knows=lambda word: word in ("pyjama", "does"))


class PhoneRulesTest(unittest.TestCase):
    """Rules applied while a word's code is made from espeak's phonemes."""

    # rule, word, espeak's IPA (phonemes split at "_"), before, after
    ROWS = [
        # Only one primary stress: the last one stays, earlier ones become
        # secondary, none right before the primary after an earlier stress;
        # a word of two or more syllables always gets one.
        (gen.ONE_PRIMARY_STRESS, "anticipation", "a_n_t_ˈɪ_s_ɪ_p_ˈeɪ_ʃ_ə_n",
         "xn'tIsI'peISn", "xn\"tIsI'peISn"),
        (gen.ONE_PRIMARY_STRESS, "auctioneer", "ˈɔː_k_ʃ_ə_n_ˈiə", "'LkSq'nIq", "\"LkSq'nIq"),
        (gen.ONE_PRIMARY_STRESS, "representation", "ɹ_ˌɛ_p_ɹ_ɪ_z_ˈɛ_n_t_ˈeɪ_ʃ_ə_n",
         "\"reprI'zen'teISn", "\"reprIzen'teISn"),
        (gen.ONE_PRIMARY_STRESS, "adzes", "ɐ_d_z_ɪ_z", "qdzIz", "'qdzIz"),
        (gen.ONE_PRIMARY_STRESS, "liven", "l_ˈaɪ_v_n", "laIvn", "'laIvn"),
        (gen.ONE_PRIMARY_STRESS, "ours", "aʊ_ə_z", "auqz", "'auqz"),
        (gen.ONE_PRIMARY_STRESS, "photograph", "f_ˈəʊ_t_ə_ɡ_ɹ_ˌa_f", "'fqutqgrxf", "'fqutqgrxf"),
        (gen.ONE_PRIMARY_STRESS, "cat", "k_ˈa_t", "kxt", "kxt"),
        # A syllabic l keeps its schwa before a vowel: the final one of -ly,
        # or any one when a vowel letter stands before the l; after r it
        # keeps it anyway.
        (gen.SCHWA_BEFORE_VOWEL, "generally", "dʒ_ˈɛ_n_ə_ɹ_əl_i", "'Genqrqli", "'Genqrqli"),
        (gen.SCHWA_BEFORE_VOWEL, "literally", "l_ˈɪ_t_ə_ɹ_əl_i", "'lItqrqli", "'lItqrqli"),
        (gen.SCHWA_BEFORE_VOWEL, "finally", "f_ˈaɪ_n_əl_i", "'faInli", "'faInqli"),
        (gen.SCHWA_BEFORE_VOWEL, "socialist", "s_ˈəʊ_ʃ_əl_ɪ_s_t", "'squSlIst", "'squSqlIst"),
        (gen.SCHWA_BEFORE_VOWEL, "signalling", "s_ˈɪ_ɡ_n_əl_ɪ_ŋ", "'sIgnlIN", "'sIgnqlIN"),
        (gen.SCHWA_BEFORE_VOWEL, "usually", "j_ˈuː_ʒ_uː_əl_i", "'jHZHqli", "'jHZHqli"),
        (gen.SCHWA_BEFORE_VOWEL, "table", "t_ˈeɪ_b_əl", "'teIbl", "'teIbl"),
        (gen.SCHWA_BEFORE_VOWEL, "bottling", "b_ˈɒ_t_əl_ɪ_ŋ", "'bPtlIN", "'bPtlIN"),
        # -ral and -rel keep their schwa: no syllabic l after r.
        (gen.SCHWA_AFTER_R, "general", "dʒ_ˈɛ_n_ə_ɹ_əl", "'Genqrl", "'Genqrql"),
        (gen.SCHWA_AFTER_R, "moral", "m_ˈɒ_ɹ_əl", "'mPrl", "'mPrql"),
        (gen.SCHWA_AFTER_R, "central", "s_ˈɛ_n_t_ɹ_əl", "'sentrl", "'sentrql"),
        (gen.SCHWA_AFTER_R, "barrels", "b_ˈa_ɹ_əl_z", "'bxrlz", "'bxrqlz"),
        (gen.SCHWA_AFTER_R, "table", "t_ˈeɪ_b_əl", "'teIbl", "'teIbl"),
        # No syllabic l after w and j: the schwa stays; the j of -ial is
        # the "i" of "happy".
        (gen.SCHWA_AFTER_GLIDE, "equal", "ˈiː_k_w_əl", "'Jkwl", "'Jkwql"),
        (gen.SCHWA_AFTER_GLIDE, "narwhal", "n_ˈɑː_w_əl", "'nRwl", "'nRwql"),
        (gen.SCHWA_AFTER_GLIDE, "spaniel", "s_p_ˈa_n_j_əl", "'spxnjl", "'spxnjql"),
        (gen.SCHWA_AFTER_GLIDE, "celestial", "s_ə_l_ˈɛ_s_t_j_əl", "sq'lestjl", "sq'lestiql"),
        (gen.SCHWA_AFTER_GLIDE, "table", "t_ˈeɪ_b_əl", "'teIbl", "'teIbl"),
    ]

    def test_each_rule_makes_its_change(self):
        for rule, word, ipa, before, after in self.ROWS:
            with self.subTest(word=word):
                phonemes = ipa.split("_")
                self.assertEqual(
                    gen.code_of(phonemes, rules=gen.PHONE_RULES - {rule}, word=word), before)
                self.assertEqual(gen.code_of(phonemes, word=word), after)

    def test_without_its_rules_the_code_is_the_old_one(self):
        self.assertEqual(gen.code_of("a_n_t_ˈɪ_s_ɪ_p_ˈeɪ_ʃ_ə_n".split("_"), rules=frozenset()),
                         "xn'tIsI'peISn")


class WordRulesTest(unittest.TestCase):
    """Rules applied to every word's code with the rest of the list at hand."""

    # word, before, after: a row whose codes are equal is a word the rule
    # must leave alone
    ROWS = {
        gen.bath_vowel: [
            ("class", "klxs", "klRs"), ("classes", "'klxsIz", "'klRsIz"),
            ("classroom", "'klxsrHm", "'klRsrHm"), ("advance", "qd'vxns", "qd'vRns"),
            ("photograph", "'fqutqgrxf", "'fqutqgrRf"), ("broadcast", "'brLdkxst", "'brLdkRst"),
            ("wastebasket", "'weIstbxskIt", "'weIstbRskIt"), ("nastiness", "'nxstinqs", "'nRstinqs"),
            ("dancing", "'dxnsIN", "'dRnsIN"), ("autograph", "'Ltqgrxf", "'LtqgrRf"),
            ("fantasy", "'fxntqsi", "'fxntqsi"), ("plastic", "'plxstIk", "'plxstIk"),
            ("classic", "'klxsIk", "'klxsIk"), ("passage", "'pxsIG", "'pxsIG"),
            ("castrate", "kx'streIt", "kx'streIt"), ("commandant", "'kPmxndxnt", "'kPmxndxnt"),
            ("lancaster", "'lxNkxstq", "'lxNkxstq"), ("pasta", "'pxstq", "'pxstq"),
            ("epitaph", "'epItxf", "'epItRf"), ("cenotaphs", "'senqtxfs", "'senqtRfs"),
            # names only from the list of names, never through a word inside
            ("kraft", "krxft", "krRft"), ("passovers", "'pxsquvqz", "'pRsquvqz"),
            ("glassman", "'glxsmqn", "'glxsmqn"),
        ],
        gen.devoiced_ending: [
            ("graphs", "grRfz", "grRfs"), ("aches", "eIkz", "eIks"), ("faced", "feIsd", "feIst"),
            ("typed", "taIpd", "taIpt"), ("adze", "xdz", "xdz"), ("banged", "bxNd", "bxNd"),
        ],
        gen.no_yod: [
            ("juror", "G'juqrq", "'Guqrq"), ("abjure", "qbG'juq", "qb'Guq"),
            ("cashew", "'kxSjH", "'kxSH"), ("tertiary", "'tE:Sjqri", "'tE:Sqri"),
            ("churchyard", "'CE:CjRd", "'CE:CjRd"), ("tune", "tjHn", "tjHn"),
        ],
        gen.greek_ch: [
            ("drachma", "'drxCmq", "'drxkmq"), ("lichtenstein", "'lICtqnstaIn", "'lIktqnstaIn"),
            ("attachment", "q'txCmqnt", "q'txCmqnt"), ("duchy", "'dACi", "'dACi"),
            ("chechnya", "'CeCnjq", "'CeCnjq"),
        ],
        gen.single_sound: [
            ("innate", "In'neIt", "I'neIt"), ("focussed", "'fqukqsst", "'fqukqst"),
            ("unnamed", "An'neImd", "An'neImd"), ("cleanness", "'klJnnqs", "'klJnnqs"),
            ("bookcase", "'bukkeIs", "'bukkeIs"), ("midday", "\"mId'deI", "\"mId'deI"),
        ],
        gen.singular_s: [
            ("versus", "'vE:sIz", "'vE:sqs"), ("mantis", "'mRntiz", "'mRntIs"),
            ("ethos", "'JTquz", "'JTPs"), ("douglas", "'dAglqz", "'dAglqs"),
            ("pyjamas", "pq'GRmqz", "pq'GRmqz"), ("overseas", "\"quvq'sJz", "\"quvq'sJz"),
            ("whereas", "'weqrxz", "'weqrxz"), ("his", "hIz", "hIz"),
            ("censuses", "'sensqsIz", "'sensqsIz"),
        ],
        gen.prefix_n: [
            ("include", "IN'klHd", "In'klHd"), ("conclude", "kqN'klHd", "kqn'klHd"),
            ("unclear", "AN'klIq", "An'klIq"), ("engage", "eN'geIG", "en'geIG"),
            ("inconceivable", "INkqn'sJvqbl", "Inkqn'sJvqbl"),
            ("noncommittal", "\"nPNkq'mItl", "\"nPnkq'mItl"),
            ("disengage", "\"dIseN'geIG", "\"dIsen'geIG"),
            ("income", "'INkAm", "'INkAm"), ("concrete", "'kPNkrJt", "'kPNkrJt"),
            ("congregation", "\"kPNgrI'geISn", "\"kPNgrI'geISn"), ("ink", "INk", "INk"),
            ("uncle", "'ANkl", "'ANkl"),
        ],
        gen.compound_junction: [
            ("sunglasses", "'sANglRsIz", "'sAnglRsIz"), ("pancake", "'pxNkeIk", "'pxnkeIk"),
            ("doomsday", "'dHmsdeI", "'dHmzdeI"), ("gravestone", "'greIvstqun", "'greIvstqun"),
            ("banking", "'bxNkIN", "'bxNkIN"), ("mankind", "mxN'kaInd", "mxn'kaInd"),
            ("vainglorious", "veIN'glLriqs", "veIn'glLriqs"),
            ("doomsday", "dHms'deI", "dHms'deI"),
            ("landscape", "'lxndskeIp", "'lxndskeIp"), ("concave", "'kPNkeIv", "'kPNkeIv"),
            ("sinclair", "'sINkleq", "'sINkleq"), ("pancakes", "'pxNkeIks", "'pxnkeIks"),
            ("salespeople", "'seIlspJpl", "'seIlzpJpl"), ("spastic", "'spRstIk", "'spRstIk"),
            ("ongoing", "'PNgquIN", "'PngquIN"), ("increase", "'INkrJs", "'INkrJs"),
            ("inking", "'INkIN", "'INkIN"),
        ],
        gen.trans_z: [
            ("translate", "trxn'sleIt", "trxnz'leIt"), ("transit", "'trxnsIt", "'trxnzIt"),
            ("transgress", "trxns'gres", "trxnz'gres"), ("transfer", "'trxnsfE:", "'trxnsfE:"),
            ("transport", "'trxnspLt", "'trxnspLt"), ("transept", "trxn'sept", "trxn'sept"),
        ],
        gen.stem_ng: [
            ("banged", "bxNgd", "bxNd"), ("hangover", "'hxNgquvq", "'hxNquvq"),
            ("hangout", "'hxNgaut", "'hxNaut"), ("stinger", "'stINgq", "'stINq"),
            ("ringleader", "'rINglJdq", "'rINlJdq"), ("longer", "'lPNgq", "'lPNgq"),
            ("longest", "'lPNgIst", "'lPNgIst"), ("hunger", "'hANgq", "'hANgq"),
            ("finger", "'fINgq", "'fINgq"), ("tingled", "'tINgld", "'tINgld"),
        ],
        gen.final_ng: [("wang", "wxNg", "wxN"), ("sing", "sIN", "sIN")],
        gen.voiced_s: [
            ("charisma", "kq'rIsmq", "kq'rIzmq"), ("prismatic", "prI'smxtIk", "prIz'mxtIk"),
            ("measly", "'mJsli", "'mJzli"), ("legislate", "'leGIsleIt", "'leGIsleIt"),
            ("dismay", "dIs'meI", "dIs'meI"), ("spokesman", "'spquksmqn", "'spquksmqn"),
            ("anxiously", "'xNkSqsli", "'xNkSqsli"),
            ("husband", "'hAsbqnd", "'hAzbqnd"), ("lisbon", "'lIsbqn", "'lIzbqn"),
            ("israel", "'IsreIl", "'IzreIl"), ("asbestos", "xs'bestqs", "xs'bestqs"),
            ("unsnap", "An'snxp", "An'snxp"), ("grosbeak", "'grPsbJk", "'grPsbJk"),
        ],
        gen.latin_z: [
            ("acquisition", "xkwI'sISn", "xkwI'zISn"), ("exquisite", "ek'skwIsIt", "ek'skwIzIt"),
            ("partisan", "'pRtIsqn", "'pRtIzqn"), ("mosaic", "mq'seIIk", "mq'zeIIk"),
            ("gymnasium", "GIm'neIsiqm", "GIm'neIziqm"),
            ("potassium", "pq'txsiqm", "pq'txsiqm"), ("quisling", "'kwIslIN", "'kwIslIN"),
        ],
        gen.prefix_re_z: [
            ("residue", "'resIdjH", "'rezIdjH"), ("resilient", "rI'sIliqnt", "rI'zIliqnt"),
            ("resettle", "rJ'setl", "rJ'setl"), ("research", "rI'sE:C", "rI'sE:C"),
            ("reside", "rI'saId", "rI'zaId"), ("presumptuous", "prI'sAmpCHqs", "prI'zAmpCHqs"),
            ("resurrect", "rIsq'rekt", "rIzq'rekt"), ("resurgence", "rI'sE:Gqns", "rI'sE:Gqns"),
        ],
        gen.re_again: [
            ("rebuild", "rI'bIld", "\"rJ'bIld"), ("rewrite", "rI'raIt", "\"rJ'raIt"),
            ("recapitulate", "rIkq'pICuleIt", "\"rJkq'pICuleIt"),
            ("readjust", "rJq'GAst", "\"rJq'GAst"), ("readjust", "\"rJq'GAst", "\"rJq'GAst"),
            ("remove", "rI'mHv", "rI'mHv"), ("report", "rI'pLt", "rI'pLt"),
            ("refining", "rI'faInIN", "rI'faInIN"), ("rebate", "'rJbeIt", "'rJbeIt"),
            ("resettle", "rJ'setl", "\"rJ'setl"), ("redress", "rJ'dres", "rI'dres"),
            # "tread" is no "treat" without its t
            ("retread", "rI'tred", "\"rJ'tred"), ("retreat", "rI'trJt", "rI'trJt"),
        ],
        gen.pre_before: [
            ("preheat", "prI'hJt", "\"prJ'hJt"), ("prepaid", "prI'peId", "\"prJ'peId"),
            ("prejudgement", "prI'GAGmqnt", "\"prJ'GAGmqnt"),
            # the older words, another stress, other sounds
            ("prevent", "prI'vent", "prI'vent"), ("prepare", "prI'peq", "prI'peq"),
            ("preface", "'prefqs", "'prefqs"), ("predecease", "prI'desJs", "prI'desJs"),
        ],
        gen.weak_first_vowel: [
            # the e of ex-, en- and es- after in-, co-, over- and under-
            ("inexperience", "\"Inek'spIqriqns", "\"InIk'spIqriqns"),
            ("inescapable", "\"Ine'skeIpqbl", "\"InI'skeIpqbl"),
            ("coexist", "\"kqueg'zIst", "\"kquIg'zIst"),
            ("overexpose", "\"quvqrek'spquz", "\"quvqrIk'spquz"),
            ("inexorable", "I'neksqrqbl", "I'neksqrqbl"),
            # an open "ur" or "our" right before the main stress
            ("curriculum", "kA'rIkjulqm", "kq'rIkjulqm"), ("courageous", "kA'reIGqs", "kq'reIGqs"),
            ("burrito", "bA'rJtqu", "bq'rJtqu"), ("frustrate", "frA'streIt", "frA'streIt"),
            ("custodial", "kA'stqudiql", "kA'stqudiql"),
            ("matriculate", "mx'trIkjuleIt", "mq'trIkjuleIt"), ("baboon", "bx'bHn", "bq'bHn"),
            ("bassoon", "bx'sHn", "bq'sHn"), ("calypso", "kx'lIpsqu", "kq'lIpsqu"),
            ("obituary", "P'bICuqri", "q'bICuqri"), ("obstruct", "Pb'strAkt", "qb'strAkt"),
            ("fantastic", "fxn'txstIk", "fxn'txstIk"), ("taxation", "txk'seISn", "txk'seISn"),
            ("atlantis", "qt'lxntIs", "qt'lxntIs"), ("abdominal", "xb'dPmInl", "xb'dPmInl"),
            ("object", "'PbGekt", "'PbGekt"), ("banana", "bq'nRnq", "bq'nRnq"),
            ("expect", "ek'spekt", "Ik'spekt"), ("enjoy", "en'GOI", "In'GOI"),
            ("escape", "e'skeIp", "I'skeIp"), ("espresso", "e'spresqu", "e'spresqu"),
            ("extract", "'ekstrxkt", "'ekstrxkt"), ("disengage", "\"dIsen'geIG", "\"dIsIn'geIG"),
            ("unemployed", "Anem'plOId", "AnIm'plOId"), ("reenter", "\"rJ'entq", "\"rJ'entq"),
            # an open "e" after consonants right before the main stress
            ("secede", "se'sJd", "sI'sJd"), ("secession", "se'seSn", "sI'seSn"),
            ("melodic", "me'lPdIk", "mI'lPdIk"), ("methodical", "me'TPdIkl", "mI'TPdIkl"),
            ("settee", "se'tJ", "se'tJ"), ("sectarian", "sek'teqriqn", "sek'teqriqn"),
            ("vexation", "vek'seISn", "vek'seISn"), ("prestige", "pre'stJZ", "pre'stJZ"),
            ("whenever", "we'nevq", "we'nevq"),
            # sub- and suc-, suf-, sug-, sup- right before the main stress
            ("subsidiary", "sAb'sIdjqri", "sqb'sIdjqri"), ("suffuse", "sA'fjHz", "sq'fjHz"),
            ("subsided", "sAb'saIdId", "sqb'saIdId"),
            ("subtraction", "sAb'trxkSqn", "sqb'trxkSqn"),
            ("subconscious", "sAb'kPnSqs", "\"sAb'kPnSqs"),
            ("summation", "sA'meISn", "sA'meISn"), ("subject", "'sAbGekt", "'sAbGekt"),
        ],
        gen.measure_ful: [
            ("handful", "'hxndfl", "'hxndful"), ("handfuls", "'hxndflz", "'hxndfulz"),
            ("handsful", "'hxndsfl", "'hxndsful"),
            # an adjective with -ly, no plural
            ("hopeful", "'hqupfl", "'hqupfl"), ("hopefuls", "'hqupflz", "'hqupflz"),
            ("careful", "'keqfl", "'keqfl"),
        ],
        gen.un_stress: [
            # no secondary stress on in- and dis- right before the main one
            ("indeed", "\"In'dJd", "In'dJd"), ("disable", "\"dI'seIbl", "dI'seIbl"),
            ("inexact", "\"InIg'zxkt", "\"InIg'zxkt"),
            ("unacceptable", "Anqk'septqbl", "\"Anqk'septqbl"),
            ("unbelievably", "AnbI'lJvqbli", "\"AnbI'lJvqbli"),
            ("unobjectionable", "AnPb'GekSqnqbl", "\"Anqb'GekSqnqbl"),
            ("unexpected", "\"AnIk'spektId", "\"AnIk'spektId"),
            ("unnecessary", "An'nesqsqri", "An'nesqsqri"),
            ("unrecognised", "\"An'rekqgnaIzd", "An'rekqgnaIzd"),
            ("unending", "\"A'nendIN", "A'nendIN"), ("uninjured", "\"A'nInGqd", "A'nInGqd"),
            ("understand", "\"Andq'stxnd", "\"Andq'stxnd"), ("uncle", "'ANkl", "'ANkl"),
            ("union", "'jHnjqn", "'jHnjqn"),
        ],
        gen.prefix_stress: [
            ("mistreat", "mI'strJt", "\"mI'strJt"), ("misleading", "mI'slJdIN", "\"mI'slJdIN"),
            ("mistake", "mI'steIk", "mI'steIk"), ("misnomer", "mI'snqumq", "mI'snqumq"),
            ("outweigh", "au'tweI", "\"au'tweI"), ("outweighs", "au'tweIz", "\"au'tweIz"),
            ("outnumbered", "aut'nAmbqd", "\"aut'nAmbqd"),
            ("outstanding", "aut'stxndIN", "\"aut'stxndIN"),
            ("outmoded", "aut'mqudId", "\"aut'mqudId"),
            ("debrief", "dJ'brJf", "\"dJ'brJf"), ("devalued", "dJ'vxljHd", "\"dJ'vxljHd"),
            # no listed word after the prefix, stressed on it, a secondary
            # already, a weak "de"
            ("outrageous", "au'treIGqs", "au'treIGqs"), ("outlandish", "aut'lxndIS", "aut'lxndIS"),
            ("outcome", "'autkAm", "'autkAm"), ("outdoors", "\"aut'dLz", "\"aut'dLz"),
            ("deflate", "dJ'fleIt", "dJ'fleIt"), ("deflated", "dJ'fleItId", "dJ'fleItId"),
            ("debrief", "dI'brJf", "dI'brJf"),
        ],
        gen.first_secondary: [
            # "aIq" is two syllables
            ("violation", "vaIq'leISn", "\"vaIq'leISn"), ("pioneer", "paIq'nIq", "\"paIq'nIq"),
            ("ourselves", "auq'selvz", "auq'selvz"),
            ("conversation", "kPnvq'seISn", "\"kPnvq'seISn"),
            ("exhibition", "eksI'bISn", "\"eksI'bISn"),
            ("opportunity", "Ppq'tjHnIti", "\"Ppq'tjHnIti"),
            ("examination", "IgzxmI'neISn", "IgzxmI'neISn"),
            ("representation", "\"reprIzen'teISn", "\"reprIzen'teISn"),
            ("commander", "kq'mRndq", "kq'mRndq"), ("photograph", "'fqutqgrRf", "'fqutqgrRf"),
            # the "i" of "happy" before a vowel is a long "i"
            ("realistic", "riq'lIstIk", "\"rJq'lIstIk"), ("reoccur", "riq'kE:", "\"rJq'kE:"),
            ("reality", "ri'xlIti", "ri'xlIti"), ("ridiculous", "rI'dIkjulqs", "rI'dIkjulqs"),
        ],
        gen.part_vowels: [
            # the second part of a compound as a word of its own
            ("byproduct", "'baIprqdAkt", "'baIprPdAkt"),
            ("miniseries", "'mInIsqriz", "'mInIsIqriz"),
            # an inflected form as its stem
            ("typesetting", "'taIpsItIN", "'taIpsetIN"), ("mentored", "'mentqd", "'mentLd"),
            # weak last parts, no compounds, another stress, another word
            ("strawberry", "'strLbqri", "'strLbqri"), ("bandying", "'bxndiIN", "'bxndiIN"),
            ("antithesis", "xn'tITqsIs", "xn'tITqsIs"), ("seminary", "'semInqri", "'semInqri"),
            ("zombies", "'zPmbiz", "'zPmbiz"), ("product", "'prPdAkt", "'prPdAkt"),
        ],
        gen.prefix_i: [
            ("antitoxin", "\"xntI'tPksIn", "\"xnti'tPksIn"), ("antibody", "'xntIbPdi", "'xntibPdi"),
            ("semicircle", "'semIsE:kl", "'semisE:kl"), ("minibus", "'mInIbAs", "'mInibAs"),
            ("multinational", "\"mAltI'nxSqnl", "\"mAlti'nxSqnl"),
            ("antiquated", "'xntIkweItId", "'xntIkweItId"), ("minister", "'mInIstq", "'mInIstq"),
        ],
        gen.weak_u: [
            ("actual", "'xkCHql", "'xkCuql"), ("usually", "'jHZHqli", "'jHZuqli"),
            ("situation", "\"sICH'eISn", "\"sICu'eISn"), ("influence", "'InflHqns", "'Influqns"),
            ("genuine", "'GenjHIn", "'GenjuIn"), ("valuable", "'vxljHqbl", "'vxljuqbl"),
            ("altruism", "'LltrHIzqm", "'LltruIzqm"),
            # stressed, at the end of a stem before its endings, before a last schwa
            ("ambiguity", "\"xmbI'gjHIti", "\"xmbI'gjHIti"), ("duelling", "'djHqlIN", "'djHqlIN"),
            ("arguing", "'RgjHIN", "'RgjHIN"), ("valuing", "'vxljHIN", "'vxljHIN"),
            ("devaluing", "dJ'vxljHIN", "dJ'vxljHIN"), ("rescuers", "'reskjHqz", "'reskjHqz"),
            ("evildoers", "'JvldHqz", "'JvldHqz"), ("sinewy", "'sInjHi", "'sInjHi"),
            ("throughout", "TrH'aut", "TrH'aut"), ("whoever", "hH'evq", "hH'evq"),
            ("joshua", "'GPSHq", "'GPSHq"),
        ],
        gen.weak_yu: [
            ("contributor", "kqn'trIbjHtq", "kqn'trIbjutq"),
            ("executive", "Ig'zekjHtIv", "Ig'zekjutIv"),
            ("argument", "'RgjHmqnt", "'Rgjumqnt"), ("educate", "'eGHkeIt", "'eGukeIt"),
            ("refutation", "\"refjH'teISn", "\"refju'teISn"),
            ("ammunition", "\"xmjH'nISn", "\"xmju'nISn"),
            # the last syllable, further on, first, a stem's, a listed word's
            ("contribute", "kqn'trIbjHt", "kqn'trIbjHt"),
            ("prosecutor", "'prPsIkjHtq", "'prPsIkjHtq"), ("humanity", "hjH'mxnIti", "hjH'mxnIti"),
            ("contributed", "kqn'trIbjHtId", "kqn'trIbjHtId"),
            ("valueless", "'vxljHlqs", "'vxljHlqs"), ("subhuman", "'sAbhjHmqn", "'sAbhjHmqn"),
            ("dehumidify", "\"dJhjH'mIdIfaI", "\"dJhjH'mIdIfaI"),
            ("opportunistic", "\"PpqtjH'nIstIk", "\"PpqtjH'nIstIk"),
        ],
        gen.weak_i: [
            ("media", "'mJdJq", "'mJdiq"), ("petroleum", "pq'trqulJqm", "pq'trquliqm"),
            ("create", "krJ'eIt", "kri'eIt"), ("archaeology", "\"RkJ'PlqGi", "\"Rki'PlqGi"),
            ("deodorant", "dJ'qudqrqnt", "di'qudqrqnt"),
            # stressed, at the end of a stem before its endings, spelt out
            ("theism", "'TJIzqm", "'TJIzqm"), ("sightseeing", "'saItsJIN", "'saItsJIN"),
            ("mph", "\"empJ'eIC", "\"empJ'eIC"),
            # de- before a listed word keeps it, with a stress
            ("deactivate", "dJ'xktIveIt", "\"dJ'xktIveIt"),
        ],
        gen.happy_first_part: [
            ("anybody", "'enIbPdi", "'enibPdi"), ("alleyways", "'xlIweIz", "'xliweIz"),
            ("animate", "'xnImeIt", "'xnImeIt"), ("multiply", "'mAltIplaI", "'mAltIplaI"),
        ],
        gen.neur_vowel: [
            ("neural", "'njHrql", "'njuqrql"), ("neurology", "njH'rPlqGi", "njuq'rPlqGi"),
            ("neutral", "'njHtrql", "'njHtrql"), ("neuter", "'njHtq", "'njHtq"),
        ],
        gen.weak_ure: [
            ("posture", "'pPstjuq", "'pPsCq"), ("perjurer", "'pE:Guqrq", "'pE:Gqrq"),
            ("usurer", "'jHzjuqrq", "'jHZqrq"), ("inaugural", "I'nLgjuqrql", "I'nLgjqrql"),
            ("tempura", "'tempuqrq", "'tempqrq"), ("larkspur", "'lRkspuq", "'lRkspE:"),
            # -our, -cure, the listed words, before the stress, a weak u
            ("contour", "'kPntuq", "'kPntuq"), ("manicure", "'mxnIkjuq", "'mxnIkjuq"),
            ("caricature", "'kxrIkqCuq", "'kxrIkqCuq"), ("overture", "'quvqtjuq", "'quvqtjuq"),
            ("jury", "'Guqri", "'Guqri"), ("bureaucracy", "bjuq'rPkrqsi", "bjuq'rPkrqsi"),
            ("sanctuary", "'sxNkCuqri", "'sxNkCuqri"),
        ],
        gen.weak_some: [
            ("awesome", "'LsAm", "'Lsqm"), ("troublesome", "'trAblsAm", "'trAblsqm"),
            ("tiresomely", "'taIqsAmli", "'taIqsqmli"), ("threesomes", "'TrJsAmz", "'TrJsqmz"),
            ("some", "sAm", "sAm"), ("handsome", "'hxnsqm", "'hxnsqm"),
        ],
        gen.stem_s: [
            ("cheesy", "'CJsi", "'CJzi"), ("resistance", "rI'sIstqns", "rI'zIstqns"),
            ("causation", "kL'seISn", "kL'zeISn"), ("density", "'densIti", "'densIti"),
        ],
        gen.adverb_stress: [
            ("whereas", "'weqrxz", "\"weq'rxz"), ("hereby", "'hIqbaI", "\"hIq'baI"),
            ("thereupon", "Deq'rApPn", "\"Deqrq'pPn"), ("therefore", "'DeqfL", "'DeqfL"),
        ],
        gen.latin_penult: [
            ("rotunda", "'rPtAndq", "rP'tAndq"), ("acosta", "'xkPstq", "x'kPstq"),
            ("canasta", "'kxnRstq", "kx'nRstq"), ("anaconda", "'xnqkPndq", "\"xnq'kPndq"),
            ("orchestra", "'LkIstrq", "'LkIstrq"), ("banana", "bq'nRnq", "bq'nRnq"),
            ("undergo", "\"Andq'gqu", "\"Andq'gqu"), ("hitherto", "\"hIDq'tH", "\"hIDq'tH"),
        ],
        gen.stressed_ean: [
            ("european", "\"juqrq'pIqn", "\"juqrq'pJqn"), ("museums", "mjH'zIqmz", "mjH'zJqmz"),
            ("herculean", "'hE:kjulIqn", "'hE:kjulIqn"), ("idea", "aI'dIq", "aI'dIq"),
        ],
        gen.name_z: [
            ("queensland", "'kwJnslqnd", "'kwJnzlqnd"), ("wordsworth", "'wE:dswE:T", "'wE:dzwE:T"),
            ("pittsburgh", "'pItsbE:g", "'pItsbE:g"), ("bakersfield", "'bxkqsfJld", "'bxkqsfJld"),
            ("landsworth", "'lxndswE:T", "'lxndswE:T"),
        ],
        gen.house_z: [
            ("lighthouses", "'laIthausIz", "'laIthauzIz"), ("warehoused", "'weqhaust", "'weqhauzd"),
            ("roughhousing", "'rAfhausIN", "'rAfhauzIN"), ("mouses", "'mausIz", "'mausIz"),
        ],
        gen.teen_stress: [
            ("fifteen", "'fIftJn", "\"fIf'tJn"), ("seventeenth", "'sevntJnT", "\"sevn'tJnT"),
            ("canteen", "kxn'tJn", "kxn'tJn"),
        ],
        gen.ee_stress: [
            ("trainee", "'treInJ", "\"treI'nJ"), ("appointees", "q'pOIntJz", "q\"pOIn'tJz"),
            ("retiree", "rI'taIqrJ", "rI\"taIq'rJ"), ("referee", "\"refq'rJ", "\"refq'rJ"),
            ("committee", "kq'mIti", "kq'mIti"), ("employee", "em'plOIJ", "em'plOIJ"),
            ("thee", "DJ", "DJ"),
        ],
        gen.ese_stress: [
            ("maltese", "'mPltJz", "\"mPl'tJz"), ("chinese", "CaI'nJz", "CaI'nJz"),
            ("cheese", "CJz", "CJz"),
        ],
        gen.compass_stress: [
            ("northeast", "'nLTJst", "\"nL'TJst"), ("southwestern", "sau'Twestqn", "\"sau'Twestqn"),
            ("northeasterly", "'nLTJstqli", "\"nL'TJstqli"), ("north", "nLT", "nLT"),
            ("northern", "'nLDqn", "'nLDqn"),
        ],
        gen.learned_ending: [
            ("micrometer", "'maIkrqumJtq", "maI'krPmItq"),
            ("anemometer", "\"xnI'mPmItq", "\"xnI'mPmItq"),
            ("hexagonal", "'heksqgqnl", "hek'sxgqnl"),
            ("protagonist", "'prqutqgqnIst", "prqu'txgqnIst"),
            ("polygamy", "\"pPlI'gxmi", "pP'lIgqmi"), ("meter", "'mJtq", "'mJtq"),
        ],
        gen.number_prefix: [
            ("biweekly", "'bIwJkli", "\"baI'wJkli"), ("trilateral", "'traIlqtqrl", "\"traI'lxtqrl"),
            ("monolingual", "'mPnqulINgwql", "\"mPnq'lINgwql"),
            ("monolinguals", "'mPnqulINgwqlz", "\"mPnq'lINgwqlz"),
            ("bitingly", "'baItINli", "'baItINli"), ("trivial", "'trIviql", "'trIviql"),
        ],
        gen.mid_stress: [
            ("midway", "'mIdweI", "\"mI'dweI"), ("midsummer", "'mIdsAmq", "\"mId'sAmq"),
            ("midair", "mI'deq", "\"mI'deq"), ("midyear", "'mIdjiq", "\"mI'djIq"),
            ("midnight", "'mIdnaIt", "'mIdnaIt"), ("midwives", "'mIdwaIvz", "'mIdwaIvz"),
            ("midget", "'mIGIt", "'mIGIt"), ("midday", "\"mId'deI", "\"mId'deI"),
        ],
        gen.first_full_vowel: [
            # an "i" keeps its ɪ, with the stress
            ("invitation", "InvI'teISn", "\"InvI'teISn"),
            ("inconclusive", "Inkqn'klHsIv", "\"Inkqn'klHsIv"),
            ("disapprove", "dIsq'prHv", "\"dIsq'prHv"),
            ("philadelphia", "fIlq'delfiq", "\"fIlq'delfiq"),
            # an "e": long before a full vowel, a closed syllable or a
            # listed word after a prefix, and in "evolution"; else short
            ("relaxation", "rIlqk'seISn", "\"rJlxk'seISn"),
            ("delectation", "dIlIk'teISn", "\"dJlek'teISn"),
            ("denotation", "dInqu'teISn", "\"dJnqu'teISn"),
            ("predetermine", "prIdI'tE:mIn", "\"prJdI'tE:mIn"),
            ("repercussions", "rIpq'kASnz", "\"rJpq'kASnz"),
            ("evolution", "Ivq'lHSn", "\"Jvq'lHSn"),
            ("degradation", "dIgrq'deISn", "\"degrq'deISn"),
            ("recitation", "rIsI'teISn", "\"resI'teISn"),
            ("elocution", "Ilq'kjHSn", "\"elq'kjHSn"),
            ("refutation", "rIfjH'teISn", "\"refjH'teISn"),
            # a first "e" alone before a full vowel stays weak
            ("electricity", "Ilek'trIsIti", "I\"lek'trIsIti"),
            # "a" and "per"
            ("acquisition", "qkwI'zISn", "\"xkwI'zISn"),
            ("perspicuity", "pqspI'kjHIti", "\"pE:spI'kjHIti"),
            # the main stress next, a stress before it, a name's "e"
            ("electric", "I'lektrIk", "I'lektrIk"),
            ("discussion", "dI'skASn", "dI'skASn"),
            ("examination", "Ig\"zxmI'neISn", "Ig\"zxmI'neISn"),
            ("desdemona", "dIzdI'mqunq", "dIzdI'mqunq"),
            ("apology", "q'pPlqGi", "q'pPlqGi"),
        ],
        gen.weak_a: [
            ("hexagon", "'heksxgqn", "'heksqgqn"), ("syllabus", "'sIlxbqs", "'sIlqbqs"),
            ("bigamy", "'bIgxmi", "'bIgqmi"), ("vassalage", "'vxsxlIG", "'vxsqlIG"),
            # the plural as its singular is now
            ("hexagons", "'heksxgqnz", "'heksqgqnz"),
            # the vowel of a listed word at either end, before -er, in -asm,
            # before a full vowel
            ("bandwagon", "'bxndwxgqn", "'bxndwxgqn"), ("kidnapping", "'kIdnxpIN", "'kIdnxpIN"),
            ("haberdasher", "'hxbqdxSq", "'hxbqdxSq"), ("sarcasm", "'sRkxzqm", "'sRkxzqm"),
            ("orgasms", "'Lgxzqmz", "'Lgxzqmz"), ("pomegranate", "'pPmIgrxneIt", "'pPmIgrxneIt"),
            ("dillydally", "'dIlIdxli", "'dIlIdxli"), ("fantastic", "fxn'txstIk", "fxn'txstIk"),
        ],
        gen.weak_or: [
            ("decorator", "'dekLreItq", "'dekqreItq"), ("anorak", "'xnLrxk", "'xnqrxk"),
            ("exploration", "\"eksplL'reISn", "\"eksplq'reISn"),
            # the ɔː of a listed word: stressed or last
            ("explorers", "Ik'splLrqz", "Ik'splLrqz"), ("backstory", "'bxkstLri", "'bxkstLri"),
            ("semaphoring", "'semqfLrIN", "'semqfLrIN"),
            # the first syllable, a stressed one
            ("orate", "L'reIt", "L'reIt"), ("euphoria", "jH'fLriq", "jH'fLriq"),
        ],
        gen.vowel_stem_form: [
            ("copied", "'kPpId", "'kPpid"), ("volleyed", "'vPlaId", "'vPlid"),
            ("hennaing", "'heneIN", "'henqIN"), ("happiness", "'hxpInqs", "'hxpinqs"),
            # another stress, another listed word's form, other sounds
            ("business", "'bIznqs", "'bIznqs"),
            ("surveyed", "sq'veId", "sq'veId"), ("overlies", "\"quvq'laIz", "\"quvq'laIz"),
        ],
        gen.comparative: [
            ("squalider", "'skwPlaIdq", "'skwPlIdq"), ("humaner", "'hjHmeInq", "hjH'meInq"),
            ("soberer", "'squbrq", "'squbqrq"),
            # an adjective of one syllable, no -est form
            ("finer", "'faInq", "'faInq"), ("sober", "'squbq", "'squbq"),
        ],
        gen.stem_stress: [
            ("recyclable", "rI'saIklqbl", "\"rJ'saIklqbl"),
            ("recyclables", "rI'saIklqblz", "\"rJ'saIklqblz"),
            ("reconstructs", "\"rJ'kPnstrAkts", "\"rJkqn'strAkts"),
            ("debugger", "'dJbAgq", "\"dJ'bAgq"), ("deranging", "'dereInGIN", "dI'reInGIN"),
            ("tattooist", "'txtHIst", "tq'tHIst"), ("humidifier", "'hjHmIdIfaIq", "hjH'mIdIfaIq"),
            ("circumstantially", "'sE:kqmstxnSqli", "\"sE:kqm'stxnSqli"),
            # a stem stressed on its first syllable, another stem that agrees,
            # a secondary stress lost, other sounds after the stress
            ("insulted", "In'sAltId", "In'sAltId"), ("trusted", "'trAstId", "'trAstId"),
            ("violinist", "\"vaIq'lInIst", "\"vaIq'lInIst"), ("severed", "'sevqd", "'sevqd"),
        ],
        gen.plural_of_singular: [
            # -men as -man
            ("chairmen", "'Ceqmen", "'Ceqmqn"), ("admen", "qd'men", "'xdmen"),
            ("women", "'wImIn", "'wImIn"),
            # +s after a sibilant spelt with e
            ("birdcages", "'bE:dkeIGz", "'bE:dkeIGIz"),
            ("ballets", "'bxleIs", "'bxleIz"), ("censuses", "sen'sjHsIz", "'sensqsIz"),
            ("anacondas", "'xnqkPndqz", "\"xnq'kPndqz"), ("houses", "'hauzIz", "'hauzIz"),
            ("noses", "'nquzIz", "'nquzIz"), ("corpses", "'kLpsIz", "'kLpsIz"),
            ("does", "dAz", "dAz"),
        ],
    }

    def test_each_rule_makes_its_change(self):
        for rule, rows in self.ROWS.items():
            for word, before, after in rows:
                with self.subTest(rule=rule.__name__, word=word):
                    words = {word: word, **WORDS}
                    self.assertEqual(rule(word, before, gen.Lexicon(
                        words, CODES, lexicon().espeak_knows)), after)
                    self.assertEqual(rule(word, after, gen.Lexicon(
                        words, CODES, lexicon().espeak_knows)), after, "twice")

    def test_every_rule_has_a_table(self):
        self.assertEqual(set(self.ROWS), set(gen.WORD_RULES))

    def test_a_later_rule_sees_what_an_earlier_one_made_of_a_stem(self):
        words = {"transit": "transit", "transits": "transits"}
        codes = {"transit": "'trxnsIt", "transits": "'trxnsIts"}
        out = gen.apply_word_rules(gen.Lexicon(words, codes), [gen.trans_z])
        self.assertEqual(out, {"transit": "'trxnzIt", "transits": "'trxnzIts"})


class CodeHelpersTest(unittest.TestCase):
    def test_marks_move_to_the_start_of_their_syllable(self):
        for code, marked in [("trxnz'leIt", "trxnz'leIt"), ("trxn'zleIt", "trxnz'leIt"),
                             ("In'neIt", "In'neIt"), ("hAN'quvq", "hAN'quvq"),
                             ("'hxNquvq", "'hxNquvq"), ("\"weqr'xz", "\"weq'rxz")]:
            self.assertEqual(gen.remark(code), marked, code)

    def test_diphthongs_are_one_sound(self):
        self.assertEqual(gen.units("'faIqrIN"), ["'", "f", "aIq", "r", "I", "N"])
        self.assertEqual(gen.units("nE:s"), ["n", "E:", "s"])


class AbbreviationsTest(unittest.TestCase):
    CODES = {"captain": "'kxptIn", "government": "'gAvnmqnt", "capt": "kxpt", "govt": "gPvt",
             "pt": "\"pJ'tJ", "okla": "'Pklq", "ltd": "'lImItId", "limited": "'lImItId"}
    # abbreviation, its code before, after (None: left out)
    ROWS = [("capt", "kxpt", "'kxptIn"), ("govt", "gPvt", "'gAvnmqnt"), ("pt", "\"pJ'tJ", None),
            ("okla", "'Pklq", None), ("ltd", "'lImItId", "'lImItId")]

    def test_each_is_its_word_or_left_out(self):
        out, left_out = gen.expand_abbreviations(self.CODES, {
            "capt": "captain", "govt": "government", "pt": None, "okla": "oklahoma",
            "ltd": "limited"})
        for abbreviation, before, after in self.ROWS:
            with self.subTest(abbreviation=abbreviation):
                self.assertEqual(self.CODES[abbreviation], before)
                self.assertEqual(out.get(abbreviation), after)
        self.assertEqual(left_out, ["okla", "pt"])
        self.assertEqual(out["captain"], "'kxptIn")

    def test_the_abbreviations_read_as_words_are_in_the_table(self):
        for abbreviation, word in [("capt", "captain"), ("govt", "government"),
                                   ("approx", "approximately"), ("misc", "miscellaneous"),
                                   ("okla", "oklahoma"), ("feb", "february"),
                                   ("dept", "department"), ("ltd", "limited"), ("mr", "mister")]:
            self.assertEqual(gen.ABBREVIATIONS[abbreviation], word)
        self.assertNotIn("calif", gen.ABBREVIATIONS)  # a spelling of "caliph"

    def test_abbreviations_of_more_than_one_word_are_left_out(self):
        # "Ms Smith" is no manuscript and "St" is a street as often as a saint
        for abbreviation in ["ms", "st", "dr", "co", "pl", "pp", "pres", "sr", "hr", "yr", "yrs",
                             "inc", "mm", "oz", "esp", "gm", "pg", "ca", "mont", "nos", "resp"]:
            with self.subTest(abbreviation=abbreviation):
                self.assertIsNone(gen.ABBREVIATIONS[abbreviation])


class NamesTest(unittest.TestCase):
    """Names that espeak reads by its spelling rules are kept only where the
    CMU dictionary agrees on the consonants and the stressed syllable."""

    CMU_TEXT = """
("trujillo" nil (((t r uw) 0) ((hh iy) 1) ((ow) 0)))
("medici" nil (((m eh) 1) ((d ih) 0) ((ch iy) 0)))
("thermopylae" nil (((th er) 0) ((m aa) 1) ((p ax) 0) ((l iy) 0)))
("laue" nil (((l aw) 1) ((ax) 0)))
("paris" nil (((p eh) 1) ((r ih s) 0)))
("newton" nil (((n uw t) 1) ((ax n) 0)))
("birmingham" nil (((b er) 1) ((m ih ng) 0) ((hh ae m) 0)))
("bangladesh" nil (((b ae ng) 1) ((g l ax) 0) ((d eh sh) 1)))
("ferrari" nil (((f er) 0) ((aa) 1) ((r iy) 0)))
"""
    # name, its code, kept
    ROWS = [
        ("trujillo", "trH'GIlqu", False),    # j for the Spanish h
        ("medici", "'medIsaI", False),       # s for the Italian ch
        ("thermopylae", "'TE:mqpIlJ", False),  # stressed on the first syllable
        ("laue", "lau", False),              # one syllable for two
        ("shikoku", "'SIkqukH", False),      # missing from the CMU dictionary
        ("paris", "'pxrIs", True),
        ("newton", "'njHtn", True),          # the British j, a syllabic n
        ("birmingham", "'bE:mINqm", True),   # the r of "bird", the h of -ham silent
        ("bangladesh", "\"bxNglq'deS", True),  # on one of CMU's stressed syllables
        ("ferrari", "fq'rRri", True),        # CMU's r-coloured vowel before a vowel
        ("monday", "'mAndeI", True),         # in espeak's own list
        ("bergen", "'bE:gqn", True),         # from the override list
        ("decembers", "dI'sembqz", True),    # the plural of a name kept
        ("novembers", "nqu'vembqz", False),  # the plural of a name left out
    ]

    def test_names_disagreeing_with_the_cmu_dictionary_are_left_out(self):
        cmu = {}
        for line in self.CMU_TEXT.strip().split("\n"):
            m = gen.CMU_LINE.match(line)
            cmu.setdefault(m.group(1), []).append(gen.cmu_pronunciation(m.group(2)))
        codes = {name: code for name, code, kept in self.ROWS}
        codes.update({"december": "dI'sembq", "november": "nqu'vembq", "cat": "kxt"})
        words = {w: w.capitalize() for w in codes}
        words["cat"] = "cat"
        cmu["december"] = [gen.cmu_pronunciation("((d ih) 0) ((s eh m) 1) ((b er) 0)")]
        lexicon = gen.Lexicon(words, codes, espeak_knows=lambda word: word == "monday")
        left_out = gen.names_left_out(codes, lexicon, {"bergen"}, cmu)
        for name, code, kept in self.ROWS:
            with self.subTest(name=name):
                self.assertEqual(name not in left_out, kept)
        self.assertNotIn("cat", left_out)  # not a name


class OverridesTest(unittest.TestCase):
    def test_every_entry_is_a_listed_code_with_a_reason(self):
        overrides = gen.read_overrides()
        self.assertEqual(overrides["the"], "DJ")
        self.assertIn("orestes", overrides)
        for word, code in overrides.items():
            self.assertTrue(set(code) <= gen.CODE_CHARACTERS, word)
            self.assertLessEqual(code.count("'"), 1, word)

    def test_single_words_found_wrong(self):
        # word, espeak's code, the entry's code, an inflected form it gives
        rows = [("failure", "'feIliq", "'feIljq", ("failures", "'feIljqz")),
                ("sovereign", "'sPvqrIn", "'sPvrIn", ("sovereigns", "'sPvrInz")),
                ("postgraduate", "'pqustgrqdjHeIt", "\"pqust'grxGuqt",
                 ("postgraduates", "\"pqust'grxGuqts")),
                ("reawaken", "'rJweIkqn", "\"rJq'weIkqn", ("reawakened", "\"rJq'weIkqnd")),
                ("laurel", "'lLrql", "'lPrql", ("laurels", "'lPrqlz")),
                ("pleurisy", "'plE:rqsi", "'pluqrqsi", None),
                ("dilettantism", "'daIltqntIzqm", "\"dIlI'txntIzqm", None),
                ("legerdemain", "'leGqdImeIn", "\"leGqdq'meIn", None),
                ("gynaecologist", "\"gaInJ'kPlqGIst", "\"gaInq'kPlqGIst",
                 ("gynaecologists", "\"gaInq'kPlqGIsts")),
                ("pedagogic", "\"pedq'gPgIk", "\"pedq'gPGIk", None),
                ("pedagogy", "'pedqgPgi", "'pedqgPGi", None),
                ("teensy", "'tJnzi", "'tJnsi", ("teensiest", "'tJnsiIst")),
                ("pwn", "\"pJ\"dAbljH'en", "pqun", ("pwned", "pqund")),
                ("caesarean", "sJ'seqriqn", "sI'zeqriqn", ("caesareans", "sI'zeqriqnz")),
                # the verb's forms, not the noun's
                ("detoxed", "'dJtPkst", "\"dJ'tPkst", None),
                ("habituate", "'hxbICueIt", "hq'bICueIt", ("habituated", "hq'bICueItId")),
                ("evacuee", "I'vxkjuJ", "I\"vxkju'J", ("evacuees", "I\"vxkju'Jz")),
                ("gallstone", "'gxlstqun", "'gLlstqun", ("gallstones", "'gLlstqunz")),
                ("pate", "'pxteI", "peIt", ("pates", "peIts")),
                ("nondescript", "\"nPndI'skrIpt", "'nPndIskrIpt", None),
                ("sulfur", "'sAlfE:", "'sAlfq", ("sulfured", "'sAlfqd")),
                ("maybe", "'meIbJ", "'meIbi", None),
                ("downplay", "'daunpleI", "\"daun'pleI", ("downplayed", "\"daun'pleId")),
                ("retrofit", "\"retrqu'fIt", "'retrqufIt", ("retrofitted", "'retrqufItId")),
                ("ambassador", "qm'bxsqdq", "xm'bxsqdq", ("ambassadors", "xm'bxsqdqz")),
                ("bivalve", "baI'vxlv", "'baIvxlv", ("bivalves", "'baIvxlvz")),
                ("empress", "'empres", "'emprqs", ("empresses", "'emprqsIz")),
                ("epoch", "'epPk", "'JpPk", ("epochs", "'JpPks")),
                ("lozenge", "'lquzenG", "'lPzInG", ("lozenges", "'lPzInGIz")),
                ("premiere", "\"premi'eq", "'premieq", ("premiered", "'premieqd")),
                ("tavern", "'txvn", "'txvqn", ("taverns", "'txvqnz")),
                ("relive", "rI'lIv", "\"rJ'lIv", ("relived", "\"rJ'lIvd")),
                ("reuse", "rJ'jHz", "\"rJ'jHz", ("reusing", "\"rJ'jHzIN")),
                ("hippopotamus", "'hIpqpPtxmqs", "\"hIpq'pPtqmqs",
                 ("hippopotamuses", "\"hIpq'pPtqmqsIz")),
                # nouns stressed on out-
                ("outfield", "aut'fJld", "'autfJld", ("outfields", "'autfJldz")),
                # words a rule gets wrong
                ("premature", "\"prJmq'Cuq", "'premqCq", None),
                ("reformation", "\"rJfL'meISn", "\"refq'meISn", ("reformations", "\"refq'meISnz")),
                # two parts stressed on the second with a secondary on the first
                ("upstream", "Ap'strJm", "\"Ap'strJm", None),
                ("offstage", "'PfsteIG", "\"Pf'steIG", ("offstages", "\"Pf'steIGIz")),
                ("nearsightedness", "'nIqsaItIdnqs", "\"nIq'saItIdnqs", None),
                # single words, the American ɔː before r
                ("shogun", "'SPgAn", "'SqugAn", ("shoguns", "'SqugAnz")),
                ("commissaries", "kq'mIsqriz", "'kPmIsqriz", None),
                ("congruity", "kPn'grHIti", "kqn'grHqti", None),
                ("enclave", "'eNkleIv", "'enkleIv", ("enclaves", "'enkleIvz")),
                ("moratorium", "\"mLrq'tLriqm", "\"mPrq'tLriqm", None),
                ("vocabulary", "vqu'kxbjulqri", "vq'kxbjulqri", None),
                ("chyron", "'CaIrPn", "'kaIrPn", ("chyrons", "'kaIrPnz")),
                ("sharia", "'Seqriq", "Sq'rJq", None),
                ("autopilot", "\"Ltqu'paIlqt", "'LtqupaIlqt", ("autopilots", "'LtqupaIlqts")),
                ("extrasensory", "'ekstrqsensqri", "\"ekstrq'sensqri", None),
                ("coauthor", "kqu'LTq", "\"kqu'LTq", ("coauthors", "\"kqu'LTqz")),
                ("vainglory", "'veINglqri", "\"veIn'glLri", None),
                ("inkwell", "In'kwel", "'INkwel", ("inkwells", "'INkwelz")),
                # the British vowel before r and a vowel; the British weak ɪ
                ("deterrent", "dI'tE:rqnt", "dI'terqnt", ("deterrents", "dI'terqnts")),
                ("exploratory", "Ik'splLrqtqri", "Ik'splPrqtri", None),
                ("semantic", "sq'mxntIk", "sI'mxntIk", ("semantics", "sI'mxntIks")),
                ("legitimacy", "lq'GItImqsi", "lI'GItImqsi", None),
                # names
                ("aimee", "'eImJ", "'eImi", None), ("knuth", "nAT", "kq'nHT", None),
                ("cointreau", "'kOIntrqu", "'kwPntrqu", None)]
        overrides = gen.read_overrides()
        words = {w: w for w in overrides}
        words.update({r[3][0]: r[3][0] for r in rows if r[3]})
        out = gen.with_inflected_forms(overrides, words)
        for word, before, after, form in rows:
            with self.subTest(word=word):
                self.assertNotEqual(before, after)
                self.assertEqual(overrides.get(word), after)
                if form:
                    self.assertEqual(out.get(form[0]), form[1])

    def test_an_entry_gives_its_inflected_forms(self):
        words = {w: w for w in ["chastise", "chastised", "chastises", "chastising", "a", "as",
                                "ad", "guffaw", "guffawed", "inky", "inkier", "mantis",
                                "mantises"]}
        out = gen.with_inflected_forms(
            {"chastise": "Cx'staIz", "a": "q", "guffaw": "gq'fL", "inky": "'INki",
             "mantis": "'mxntIs"}, words)
        self.assertEqual(out["chastised"], "Cx'staIzd")
        self.assertEqual(out["chastises"], "Cx'staIzIz")
        self.assertEqual(out["chastising"], "Cx'staIzIN")
        self.assertEqual(out["guffawed"], "gq'fLd")
        self.assertEqual(out["inkier"], "'INkiq")
        self.assertEqual(out["mantises"], "'mxntIsIz")
        self.assertNotIn("as", out)
        self.assertNotIn("ad", out)


if __name__ == "__main__":
    unittest.main()
