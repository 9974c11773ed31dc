#!/usr/bin/env python3
"""The benchmarks' standard pages, generated from a seed.

    bench/genpages.py OUTDIR [--seed N] [--sizes 100k,1m,5m,20m]

For each size it writes OUTDIR/page_<size>_utf8.html and OUTDIR/page_<size>_cp1256.html:
the same right-to-left Arabic document, declared and encoded as UTF-8 and as windows-1256.
About 30% of the characters are Arabic letters. The markup holds what real pages of this
kind hold and everything the source colouring distinguishes: tags with and without
attributes, double-quoted, numeric, single-quoted and bare values, blanks around "=",
comments and a document type declaration, tables nested three deep, lists, pictures, links
and old <font> formatting. The same seed always gives the same bytes.
"""
import argparse
import os
import random

SIZES = {"100k": 100 * 1024, "1m": 1024 * 1024, "5m": 5 * 1024 * 1024, "20m": 20 * 1024 * 1024}

# Words of everyday news and school Arabic, some with diacritics, and a few Latin terms.
ARABIC = ("كتب قرأ مدرسة طالب معلم درس جامعة مكتبة صحيفة خبر تقرير مدينة قرية شارع بيت "
          "أسرة طفل ماء سماء أرض شمس قمر نجم بحر نهر جبل صحراء حديقة شجرة زهرة طريق "
          "سيارة قطار طائرة سفر رحلة عمل مصنع سوق تاجر سعر مال اقتصاد سياسة حكومة وزير "
          "ثقافة فن شعر قصة رواية مسرح موسيقى رياضة فريق مباراة صحة طبيب دواء مستشفى "
          "علم بحث نتيجة تجربة حاسوب برنامج شبكة موقع صفحة رسالة هاتف صورة لون كبير "
          "صغير جديد قديم جميل سريع بعيد قريب اليوم غدا أمس صباح مساء ليل نهار ساعة "
          "في من إلى على عن مع هذا هذه التي الذي كان قد ثم لكن أو "
          "العَرَبِيَّة الكِتاب المُعَلِّم القاهِرَة الرِّياض").split()
LATIN = ("web page site home news contact search index archive download version report "
         "table image gallery help support update office market price total year").split()
COLOURS = ["#003366", "#8B0000", "#006400", "#FFFFE0", "#E6E6FA", "navy", "teal", "#C0C0C0"]
FACES = ["Tahoma", "Arial", "Traditional Arabic", "Simplified Arabic", "Courier New"]


class Writer:
    """Builds the body from blocks, choosing each with one random stream."""

    def __init__(self, seed):
        self.rnd = random.Random(seed)
        self.serial = 0

    def words(self, count, arabic=None):
        rnd = self.rnd
        if arabic is None:
            arabic = rnd.random() < 0.7
        pool = ARABIC if arabic else LATIN
        text = " ".join(rnd.choice(pool) for _ in range(count))
        return text + (rnd.choice("،.؛؟") if arabic else ".")

    def phrase(self):
        return self.words(self.rnd.randint(3, 12))

    def attribute(self):
        """One attribute, in one of the forms a hand-written page uses."""
        rnd = self.rnd
        form = rnd.randrange(6)
        if form == 0:
            return f'title="{self.words(rnd.randint(1, 4), True)}"'
        if form == 1:
            return f"width={rnd.randint(1, 800)}"
        if form == 2:
            return f"class='c{rnd.randint(1, 30)}'"
        if form == 3:
            return f"align=right"
        if form == 4:
            return f'height = "{rnd.randint(10, 400)}"'
        return f'style="color:{rnd.choice(COLOURS)}; margin:{rnd.randint(0, 9)}px"'

    def inline(self):
        rnd = self.rnd
        out = []
        for _ in range(rnd.randint(2, 6)):
            out.append(self.phrase())
            pick = rnd.random()
            self.serial += 1
            n = self.serial
            if pick < 0.2:
                out.append(f'<a href="pages/p{n}.htm" target="_blank" {self.attribute()}>{self.words(2)}</a>')
            elif pick < 0.28:
                out.append(f"<a href=http://www.example.org/ar/item.asp?id={n}&amp;s=2>{self.words(2)}</a>")
            elif pick < 0.4:
                out.append(f"<b>{self.words(3, True)}</b>")
            elif pick < 0.5:
                out.append(f'<font face="{rnd.choice(FACES)}" size={rnd.randint(1, 7)} '
                           f'color="{rnd.choice(COLOURS)}">{self.phrase()}</font>')
            elif pick < 0.56:
                out.append(f'<img src="images/i{n % 300}.gif" border=0 {self.attribute()} '
                           f'alt="{self.words(2, True)}">')
            elif pick < 0.6:
                out.append("<br>")
            elif pick < 0.64:
                out.append(f"<span {self.attribute()} {self.attribute()}>{self.phrase()}</span>")
        return " ".join(out)

    def paragraph(self):
        if self.rnd.random() < 0.5:
            return f'<p dir="rtl" {self.attribute()}>{self.inline()}</p>'
        return f"<p>{self.inline()}</p>"

    def table(self, depth):
        rnd = self.rnd
        lines = [f'<table border={rnd.randint(0, 3)} cellpadding="{rnd.randint(0, 8)}" cellspacing=1 '
                 f'bgcolor="{rnd.choice(COLOURS)}" width="{rnd.choice(["100%", "90%", "640"])}" dir=rtl>']
        for row in range(rnd.randint(2, 4)):
            lines.append("  <tr>")
            for _ in range(rnd.randint(2, 4)):
                if depth < 3 and rnd.random() < 0.2:
                    content = self.table(depth + 1)
                elif rnd.random() < 0.5:
                    content = self.paragraph()
                else:
                    content = self.inline()
                cell = "th" if row == 0 and rnd.random() < 0.25 else "td"
                lines.append(f'    <{cell} valign="top" width={rnd.randint(5, 60)}%>{content}</{cell}>')
            lines.append("  </tr>")
        lines.append("</table>")
        return "\n".join(lines)

    def block(self):
        rnd = self.rnd
        pick = rnd.random()
        if pick < 0.08:
            return f"<!-- {self.phrase()} -->"
        if pick < 0.16:
            level = rnd.randint(1, 4)
            return f'<h{level} align="right">{self.words(rnd.randint(2, 6), True)}</h{level}>'
        if pick < 0.42:
            return self.table(1)
        if pick < 0.5:
            items = "\n".join(f"  <li>{self.inline()}</li>" for _ in range(rnd.randint(2, 6)))
            return f'<ol type="1" start={rnd.randint(1, 9)}>\n{items}\n</ol>'
        if pick < 0.55:
            return f'<div {self.attribute()}>{self.paragraph()}</div>'
        return self.paragraph()


def document(charset, body):
    return ('<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">\n'
            '<html dir="rtl" lang="ar">\n<head>\n'
            f'<meta http-equiv="Content-Type" content="text/html; charset={charset}">\n'
            "<title>صفحة للقياس</title>\n"
            "</head>\n"
            '<body bgcolor="#FFFFFF" text="#000000" link="#0000FF" topmargin=8 rightmargin=8>\n'
            f"{body}"
            "<!-- نهاية الصفحة -->\n</body>\n</html>\n")


def body_of(size, seed):
    writer = Writer(seed)
    frame = len(document("windows-1256", "").encode("utf-8"))
    blocks, used, refused = [], frame, 0
    while refused < 100:
        block = writer.block() + "\n"
        length = len(block.encode("utf-8"))
        if used + length > size:
            refused += 1
            continue
        blocks.append(block)
        used += length
    return "".join(blocks)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("outdir")
    parser.add_argument("--seed", type=int, default=1256)
    parser.add_argument("--sizes", default=",".join(SIZES))
    args = parser.parse_args()
    os.makedirs(args.outdir, exist_ok=True)
    for name in args.sizes.split(","):
        body = body_of(SIZES[name], args.seed)
        for suffix, charset, codec in (("utf8", "utf-8", "utf-8"), ("cp1256", "windows-1256", "cp1256")):
            data = document(charset, body).encode(codec)
            with open(os.path.join(args.outdir, f"page_{name}_{suffix}.html"), "wb") as out:
                out.write(data)
        text = document("utf-8", body)
        arabic = sum(1 for c in text if "\u0600" <= c <= "\u06ff")
        print(f"page_{name}: {len(text.encode('utf-8'))} bytes, {100 * arabic / len(text):.0f}% Arabic")


if __name__ == "__main__":
    main()
