#!/usr/bin/env python3
# Writes near_words.txt: the everyday English words a misspelling of a writing-test word could
# turn into, by a few slips or by spelling it as it sounds, so that the writing judge can tell
# "another word" from a spelling slip without a dictionary at run time. Run by hand when the word lists change:
#   python3 english/make_near_words.py /usr/share/dict/american-english-small > english/near_words.txt
# (the word list of Debian's wamerican-small package). Only lower-case entries are kept: names
# are not everyday words a learner writes by mistake.
import sys

VOCABULARY = """adams lincoln washington american indians indian capital citizens citizen civil war
congress father of our country flag flags free freedom speech president presidents right rights
senators senator state states white house alaska california canada delaware mexico new york city
united d c february may june july september october november presidents memorial day days
independence labor columbus thanksgiving can come comes came elect elects elected have has had is
was be are were lives lived live meets meet met pay pays paid vote votes voted want wants wanted
and during for here in on the to we blue dollar bill bills fifty first largest large most north one
hundred people red second south taxes tax white one two three four five six seven eight nine ten
eleven twelve twenty thirty forty sixty seventy eighty ninety thousand""".split()

def tolerance(length):
    return 0 if length <= 2 else 1 if length <= 4 else 2 if length <= 7 else 3

def sound_key(key):
    # The same rules as SoundKey in word_likeness.cpp: keep the two the same.
    vowels = "aeiouy"
    word = key
    if len(word) > 3 and word.endswith("le") and word[-3] not in vowels:
        word = word[:-2] + "al"
    elif len(word) > 2 and word[-1] == "e" and word[-2] not in vowels:
        word = word[:-1]
    sound = ""
    at = 0
    while at < len(word):
        c = word[at]
        following = word[at + 1] if at + 1 < len(word) else ""
        said = c
        if c == "p" and following == "h":
            said = "f"
            at += 1
        elif c == "c" and following == "k":
            said = "k"
            at += 1
        elif c == "c":
            said = "s" if following in ("e", "i", "y") else "k"
        elif c == "q":
            said = "k"
        elif c == "x":
            said = "ks"
        elif c == "z":
            said = "s"
        elif c in vowels and not (c == "y" and at == 0):
            said = "a"
        for letter in said:
            if not sound or sound[-1] != letter:
                sound += letter
        at += 1
    return sound


def distance(a, b):
    # Optimal string alignment: insertions, deletions, substitutions and adjacent swaps.
    rows = [[0] * (len(b) + 1) for _ in range(len(a) + 1)]
    for i in range(len(a) + 1):
        rows[i][0] = i
    for j in range(len(b) + 1):
        rows[0][j] = j
    for i in range(1, len(a) + 1):
        for j in range(1, len(b) + 1):
            cost = 0 if a[i - 1] == b[j - 1] else 1
            rows[i][j] = min(rows[i - 1][j] + 1, rows[i][j - 1] + 1, rows[i - 1][j - 1] + cost)
            if i > 1 and j > 1 and a[i - 1] == b[j - 2] and a[i - 2] == b[j - 1]:
                rows[i][j] = min(rows[i][j], rows[i - 2][j - 2] + 1)
    return rows[len(a)][len(b)]

words = set()
with open(sys.argv[1], encoding="utf-8") as source:
    for line in source:
        word = line.strip()
        if word.isalpha() and word.isascii() and word.islower():
            words.add(word)

# Names that are everyday words too: a slip that lands on "December" or "Texas" names another
# month or place.
NAMES = """january february march april may june july august september october november december
monday tuesday wednesday thursday friday saturday sunday america american americans england
english france french spain spanish china chinese japan india russia cuba britain british europe
africa asia alabama alaska arizona arkansas california colorado connecticut delaware florida
georgia hawaii idaho illinois indiana iowa kansas kentucky louisiana maine maryland massachusetts
michigan minnesota mississippi missouri montana nebraska nevada hampshire jersey mexico york
carolina dakota ohio oklahoma oregon pennsylvania rhode island tennessee texas utah vermont
virginia washington wisconsin wyoming canada jefferson franklin lincoln adams washington
christmas easter jan feb mar apr jun jul aug sep sept oct nov dec""".split()

near = set(NAMES)
sounds = {sound_key(target) for target in VOCABULARY if len(target) >= 3}
for word in words:
    if sound_key(word) in sounds:
        near.add(word)
        continue
    for target in VOCABULARY:
        if abs(len(word) - len(target)) <= tolerance(len(target)) and \
           distance(word, target) <= tolerance(len(target)):
            near.add(word)
            break

print("# Everyday English words and names near the writing-test words: see make_near_words.py.")
for word in sorted(near):
    print(word)
