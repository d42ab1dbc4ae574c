#!/usr/bin/env python3
"""Carries translations over when a text moves to another context.

    python3 scripts/carry_translations.py [REF]

After `cmake --build build --target update_translations`, a text whose
context changed (a module's own context instead of "QObject", one shared
term instead of four copies) stands unfinished in its new context, and its
old entry is gone. For every unfinished message of each i18n/vocora_*.ts,
this looks the same source text (and comment, and plural kind) up in the
catalogue as it was at the git revision REF (default HEAD) and, where it had
a finished translation there, writes that translation into the message,
unchanged. Where the old contexts held different translations of the text,
the one of the same context wins, then the one most contexts agree on; the
others are listed, for a translator to look at. What has no finished
translation at REF stays unfinished, for the translators.
"""
import collections
import glob
import os
import re
import subprocess
import sys

MESSAGE = re.compile(r'<message(?P<attrs>[^>]*)>(?P<body>.*?)</message>', re.S)
CONTEXT = re.compile(r'<context>\s*<name>(?P<name>.*?)</name>(?P<body>.*?)</context>', re.S)
TRANSLATION = re.compile(r'<translation(?P<type>[^>]*)>(?P<text>.*?)</translation>', re.S)


def key_of(attrs, body):
    source = re.search(r'<source>(.*?)</source>', body, re.S).group(1)
    comment = re.search(r'<comment>(.*?)</comment>', body, re.S)
    return (source, comment.group(1) if comment else None, 'numerus="yes"' in attrs)


def finished_translations(text):
    """(source, comment, numerus) -> [(context, translation body)] of finished messages."""
    found = collections.defaultdict(list)
    for context in CONTEXT.finditer(text):
        for message in MESSAGE.finditer(context.group('body')):
            translation = TRANSLATION.search(message.group('body'))
            if not translation or translation.group('type').strip():
                continue
            key = key_of(message.group('attrs'), message.group('body'))
            found[key].append((context.group('name'), translation.group('text')))
    return found


def carry(path, before, report):
    text = open(path, encoding='utf-8').read()
    old = finished_translations(before)
    carried = 0

    def fill_context(context):
        nonlocal carried
        name = context.group('name')

        def fill(message):
            nonlocal carried
            body = message.group('body')
            translation = TRANSLATION.search(body)
            if not translation or 'unfinished' not in translation.group('type'):
                return message.group(0)
            key = key_of(message.group('attrs'), body)
            candidates = old.get(key)
            if not candidates:
                return message.group(0)
            same = [t for c, t in candidates if c == name]
            votes = collections.Counter(t for _, t in candidates)
            chosen = same[0] if same else votes.most_common(1)[0][0]
            if len(votes) > 1:
                others = sorted(set(votes) - {chosen})
                report.append(f'{os.path.basename(path)}: {key[0]!r} in {name}: took {chosen!r}, '
                              f'not {others!r}')
            carried += 1
            start, end = translation.span()
            body = body[:start] + f'<translation>{chosen}</translation>' + body[end:]
            return f'<message{message.group("attrs")}>{body}</message>'

        return (context.group(0)[:context.start('body') - context.start()] +
                MESSAGE.sub(fill, context.group('body')) + '</context>')

    text = CONTEXT.sub(fill_context, text)
    open(path, 'w', encoding='utf-8').write(text)
    return carried


def main():
    ref = sys.argv[1] if len(sys.argv) > 1 else 'HEAD'
    root = subprocess.run(['git', 'rev-parse', '--show-toplevel'], capture_output=True,
                          text=True, check=True).stdout.strip()
    report = []
    for path in sorted(glob.glob(os.path.join(root, 'i18n', 'vocora_*.ts'))):
        relative = os.path.relpath(path, root)
        shown = subprocess.run(['git', 'show', f'{ref}:{relative}'], capture_output=True,
                               text=True, cwd=root)
        if shown.returncode != 0:
            continue
        count = carry(path, shown.stdout, report)
        if count:
            print(f'{relative}: {count} carried over')
    for line in report:
        print(line, file=sys.stderr)


if __name__ == '__main__':
    main()
