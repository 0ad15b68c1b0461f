#!/usr/bin/python3
# Reads what Orca said from its debug log, and finds the game's texts in it as a translation file gives them.
#
# usage: orca_speech.py said LOG [FROM]          every utterance from line FROM of the log on, one a line
#        orca_speech.py text TS SOURCE           the text SOURCE as the translation file TS gives it
#        orca_speech.py find LOG TS SOURCE [FROM] for each utterance holding the text SOURCE, as the
#                                                 translation file TS gives it ("-": English), the values of
#                                                 its %1, %2 ... (or %n), tab-separated, one match a line
import re
import sys
import xml.etree.ElementTree as ElementTree

SAID = re.compile(r"SPEECH OUTPUT: '(.*)'\{")


def utterances(log, start=1):
    with open(log, encoding="utf-8", errors="replace") as lines:
        for number, line in enumerate(lines, 1):
            found = SAID.search(line) if number >= start else None
            if found:
                yield found.group(1)


def forms(ts, source):
    """The texts a translation gives for the source, every plural form of it; the source itself in English."""
    if ts == "-":
        return [source]
    for message in ElementTree.parse(ts).getroot().iter("message"):
        if message.findtext("source") == source:
            translation = message.find("translation")
            texts = [form.text for form in translation.iter("numerusform")] or [translation.text]
            return [text for text in texts if text]
    sys.exit("FAIL: no text %r in %s" % (source, ts))


def pattern(text):
    # A place holder stands for a word or a number, %n for a count, which is a number whole (the words
    # before a text that starts with it are not part of it); anything else is taken as it is.
    parts = re.split(r"(%[0-9n])", text)
    return "".join("(?<![0-9])([0-9]+)" if part == "%n" else "(.+?)" if re.fullmatch(r"%[0-9]", part) else re.escape(part)
                   for part in parts)


def main(args):
    if args[0] == "said":
        for text in utterances(args[1], int(args[2]) if len(args) > 2 else 1):
            print(text)
    elif args[0] == "text":
        print(forms(args[1], args[2])[0])
    elif args[0] == "find":
        log, ts, source = args[1:4]
        start = int(args[4]) if len(args) > 4 else 1
        # Held by place-holder order: %1 before %2 whatever order a language writes them in.
        regexes = []
        for text in forms(ts, source):
            order = [int(h[1]) if h[1] != "n" else 0 for h in re.findall(r"%[0-9n]", text)]
            regexes.append((re.compile(pattern(text)), order))
        for said in utterances(log, start):
            for regex, order in regexes:
                for match in regex.finditer(said):
                    values = dict(zip(order, match.groups()))
                    # A text without place holders is printed whole.
                    print("\t".join(values[key] for key in sorted(values)) or match.group(0))
                    break
                else:
                    continue
                break
    else:
        sys.exit("FAIL: unknown command %r" % args[0])


if __name__ == "__main__":
    main(sys.argv[1:])
