#!/usr/bin/env python3
# Writes the report text tables QVPL.txt, QVGB.txt and QVP2.txt (line n = text n, CR LF,
# Windows-1250; QVP2 is the Polish table without diacritics) from report_texts.tsv.
import pathlib, unicodedata
here = pathlib.Path(__file__).resolve().parent
rows = [l.rstrip('\n').split('\t') for l in open(here / 'report_texts.tsv', encoding='utf-8')]
assert [int(r[0]) for r in rows] == list(range(1, 138)), 'texts must be numbered 1 to 137'
pl = [r[1] for r in rows]
gb = [r[2] for r in rows]
def plain(s):
    return unicodedata.normalize('NFKD', s.replace('ł', 'l').replace('Ł', 'L')).encode('ascii', 'ignore').decode()
out = here.parent.parent / 'program'
for name, lines, enc in (('QVPL.txt', pl, 'cp1250'), ('QVGB.txt', gb, 'cp1250'), ('QVP2.txt', [plain(s) for s in pl], 'ascii')):
    (out / name).write_bytes(('\r\n'.join(lines) + '\r\n').encode(enc))
