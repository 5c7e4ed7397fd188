"""The bank a screen-reader run checks what it hears against, read from its bank.json."""

import json
import unicodedata
from pathlib import Path


def plain(text):
    """A text as it is heard: composed, its blanks and line breaks as one blank."""
    return " ".join(unicodedata.normalize("NFC", text).split())


def flag(settings, row):
    last = settings[row][-1:] if row < len(settings) else ""
    return int(last) if last.isdigit() else 0


class BankFile:
    def __init__(self, folder):
        document = json.loads((Path(folder) / "bank.json").read_text(encoding="utf-8"))
        self.settings = document["settings"]
        self.questions = document["questions"]
        self.guessing = flag(self.settings, 2) == 1
        self.rows = len(self.questions) + (1 if self.guessing else 0)


# What the program says of signs a screen reader reads wrong or not at all;
# the same rules as the program's, written again here so that a slip in
# either shows.
UNITS = [("см", "сантиметър", "сантиметра"), ("мм", "милиметър", "милиметра"), ("дм", "дециметър", "дециметра"),
         ("км", "километър", "километра"), ("м", "метър", "метра")]
LETTER_NAMES = ["А", "Бе", "Це", "Де", "Е", "Еф", "Же", "Аш", "И", "Йот", "Ка", "Ел", "Ем", "Ен", "О", "Пе", "Ку",
                "Ер", "Ес", "Те", "У", "Ве", "Дубъл ве", "Икс", "Игрек", "Зет"]


def _word_char(text, at):
    if at < 0 or at >= len(text):
        return False
    c = text[at]
    return c.isascii() and (c.isalnum() or c == "_") or "\u0400" <= c <= "\u04ff"


def spoken(text):
    """A text as the program has the screen reader say it: the gap, units, signs and Latin point names in words."""
    names = any("\u0400" <= c <= "\u04ff" for c in text)
    out = []

    def word(w):
        if out and out[-1][-1:] not in (" ", "(") and "".join(out):
            out.append(" ")
        out.append(w)

    def space_before(at):
        if _word_char(text, at):
            out.append(" ")

    def skip_blank(at):
        return at + 1 if at < len(text) and text[at] == " " else at

    def number_tail(at, number):
        pick = (lambda one, many: one) if number == "1" else (lambda one, many: many)
        nxt = skip_blank(at)
        if text.startswith("%", nxt):
            word(pick("процент", "процента"))
            return nxt + 1
        if text.startswith("\u00b0", nxt):
            word(pick("градус", "градуса"))
            return nxt + 1
        square = False
        if text.startswith("кв.", nxt):
            square = True
            nxt = skip_blank(nxt + 3)
        for sign, one, many in UNITS:
            if text.startswith(sign, nxt) and not _word_char(text, nxt + len(sign)):
                end = nxt + len(sign)
                if text.startswith("\u00b2", end):
                    square = True
                    end += 1
                if square:
                    word(pick("квадратен", "квадратни"))
                word(pick(one, many))
                if end + 1 < len(text) and text[end] == "." and text[end + 1] not in " \n\r":
                    end += 1
                return end
        return at

    def say_at(at):
        c = text[at]
        if c == "_":
            end = at
            while end < len(text) and text[end] == "_":
                end += 1
            word("празно място")
            space_before(end)
            return end
        if c.isascii() and c.isdigit() and not _word_char(text, at - 1):
            end = at
            while end < len(text) and ((text[end].isascii() and text[end].isdigit()) or (
                    text[end] in ",." and end + 1 < len(text) and text[end + 1].isascii() and
                    text[end + 1].isdigit() and end > at)):
                end += 1
            number = text[at:end]
            out.append(number)
            if end + 1 < len(text) and text[end] == "/" and text[end + 1].isascii() and text[end + 1].isdigit():
                word("върху")
                out.append(" ")
                return end + 1
            tail = number_tail(end, number)
            if tail != end:
                space_before(tail)
            return tail
        if c in "\u00b7\u22c5":
            word("по")
            space_before(at + 1)
            return at + 1
        if c == ":" and at > 0 and _word_char(text, at - 2 if text[at - 1] == " " else at - 1) and at + 1 < len(text):
            nxt = skip_blank(at + 1)
            spaced = text[at - 1] == " " and nxt > at + 1
            digits = text[at - 1].isascii() and text[at - 1].isdigit() and nxt < len(text) and \
                text[nxt].isascii() and text[nxt].isdigit()
            if (spaced or digits) and _word_char(text, nxt):
                word("към")
                out.append(" ")
                return nxt
        if names and "A" <= c <= "Z" and not _word_char(text, at - 1):
            end = at
            while end < len(text) and "A" <= text[end] <= "Z":
                end += 1
            roman = all(ch in "IVX" for ch in text[at:end])
            if end - at <= 4 and not _word_char(text, end) and not (roman and end - at > 1):
                for letter in text[at:end]:
                    word(LETTER_NAMES[ord(letter) - ord("A")])
                return end
        return at

    at = 0
    while at < len(text):
        nxt = say_at(at)
        if nxt != at:
            at = nxt
            continue
        if text[at] == " " and out and out[-1].endswith(" "):
            at += 1
            continue
        out.append(text[at])
        at += 1
    return "".join(out)
