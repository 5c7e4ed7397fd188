"""What a class's tables must say, as the tool's CSV and the editor's results window give them.

A table is a list of rows of texts, its header first. The expected figures
follow from the answers each pupil was scripted to give, worked out here
apart from the programs: each pupil's score and grade, each question's
counts, share right and discrimination.
"""

import csv
import io

MARK_KEY, MARK_MORE = " (верен)", " (повече от верния)"


class Failed(AssertionError):
    """The class's run or its results were not what the pupils did."""


def csv_tables(text):
    """The CSV's tables, each a list of rows, split at its empty lines."""
    if not text.startswith("\ufeff"):
        raise Failed("the CSV has no byte-order mark")
    tables, table = [], []
    for row in csv.reader(io.StringIO(text[1:], newline=""), delimiter=";"):
        if row:
            table.append(row)
        elif table:
            tables.append(table)
            table = []
    if table:
        tables.append(table)
    return tables


def headed(tables, heading):
    """The table whose header row begins with heading, from that row on (the test's line comes before it)."""
    for table in tables:
        for place, row in enumerate(table):
            if row[:len(heading)] == heading:
                return table[place:]
    return None


def number(field):
    return float(field.replace(",", "."))


def check_pupil_rows(table, pupils, bank, pupil_class, where):
    header, rows = table[0], table[1:]
    names = ("Име", "Клас", "Верни", "Въпроси", "Процент", "Оценка", "Състояние")
    column = {name: header.index(name) for name in names}
    if len(rows) != len(pupils):
        raise Failed(f"{where}: the class table has {len(rows)} rows for {len(pupils)} pupils")
    by_name = {row[column["Име"]]: row for row in rows}
    total = len(bank.questions)
    for pupil in pupils:
        row = by_name.get(pupil.name)
        if row is None:
            raise Failed(f"{where}: the class table has no row for {pupil.name}")
        expected = {"Клас": pupil_class, "Верни": str(pupil.right), "Въпроси": str(total),
                    "Процент": str(pupil.right * 100 // total),
                    "Оценка": f"{2 + 4 * pupil.right / total:.2f}".replace(".", ","),
                    "Състояние": "проверен"}
        heard = {name: row[column[name]] for name in expected}
        if heard != expected:
            raise Failed(f"{where}: {pupil.name}'s row reads {heard}, expected {expected}")


def mark(option, count, key, right):
    """What the editor adds to an option's count: the key, or a wrong option chosen more often."""
    if option == key:
        return MARK_KEY
    return MARK_MORE if count > right else ""


def group_share(ranked, size, question):
    """Share right on a question among the first `size` places of ranked pupils;
    pupils tied across the group's edge share its last places equally."""
    taken, right, place = 0.0, 0.0, 0
    while place < len(ranked) and taken < size:
        tied = [p for p in ranked if p.right == ranked[place].right]
        weight = min(1.0, (size - taken) / len(tied))
        right += weight * sum(1 for p in tied if p.right_on[question])
        taken += weight * len(tied)
        place += len(tied)
    return right / size


def discrimination(pupils, question):
    size = max(1, round(0.27 * len(pupils)))
    strong = sorted(pupils, key=lambda p: -p.right)
    weak = sorted(pupils, key=lambda p: p.right)
    return group_share(strong, size, question) - group_share(weak, size, question)


def check_question_rows(table, pupils, bank, where, marked=False):
    header, rows = table[0], table[1:]
    if len(rows) != len(bank.questions):
        raise Failed(f"{where}: the table of the questions has {len(rows)} rows for {len(bank.questions)} questions")
    for index, question in enumerate(bank.questions):
        row = dict(zip(header, rows[index]))
        key = question["correct"] - 1
        chosen = [sum(1 for p in pupils if p.choices[index] == option) for option in range(len(question["options"]))]
        right = chosen[key]
        # With nobody right, the answers tell the key only when a single option drew nobody.
        told = right > 0 or chosen.count(0) == 1
        more = " ".join(str(o + 1) for o, n in enumerate(chosen) if n > right)
        expected = {"Въпрос": str(index + 1), "Показан на": str(len(pupils)), "Отговорили": str(len(pupils)),
                    "Верни": str(right), "Верен": str(key + 1) if told else "", "Без отговор": "0",
                    "Избирани повече от верния": more if told else ""}
        expected.update({f"Отговор {o + 1}": str(n) + (mark(o, n, key, right) if marked and told else "")
                         for o, n in enumerate(chosen)})
        heard = {name: row.get(name) for name in expected}
        if heard != expected:
            raise Failed(f"{where}: question {index + 1} reads {heard}, expected {expected}")
        share = 100.0 * right / len(pupils)
        if abs(number(row["Верни, %"]) - share) > 0.051:
            raise Failed(f"{where}: question {index + 1}: share right {row['Верни, %']}, expected {share:.1f}")
        separation = discrimination(pupils, index)
        if abs(number(row["Разграничаване"]) - separation) > 0.0051:
            raise Failed(f"{where}: question {index + 1}: discrimination {row['Разграничаване']}, "
                         f"expected {separation:.2f}")
