#!/usr/bin/env python3
"""Writes the 25 ready-made page designs into data/templ/<folder>/: index.htm in
windows-1256 and its pictures in images/. Run from anywhere; Python standard library only.

    python3 data/tools/make_templates.py            # all folders
    python3 data/tools/make_templates.py 4 17       # only these folders

The pages are right-to-left, laid out with tables and plain blocks (no script), so that
the design view edits them well. Each page starts with the meta block of a blank page.
"""

import os
import re
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import scenes  # noqa: E402
from sites import SITES  # noqa: E402

DATA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))

HEAD = (
    '<html>\r\n'
    '\r\n'
    '<head>\r\n'
    '<meta http-equiv="Content-Language" content="ar-sa">\r\n'
    '<meta http-equiv="Content-Type" content="text/html; charset=windows-1256">\r\n'
    '<meta name="GENERATOR" content="Zelvani3">\r\n'
    '<meta name="ProgId" content="Zelvani3">\r\n'
    '\r\n'
    '<title>{title}</title>\r\n'
    '<style>\r\n{css}</style>\r\n'
    '</head>\r\n'
    '\r\n'
    '<body aLink={alink} background="{background}" bgColor={bg} link={link} text={text} \r\n'
    'vLink={vlink} dir=rtl>\r\n'
    '\r\n'
    '{body}\r\n'
    '</body>\r\n'
    '\r\n'
    '</html>\r\n'
)


class Pictures:
    """Makes the pictures of one template and hands back their page-relative paths."""

    def __init__(self, folder):
        self.folder = folder
        self.made = []

    def __call__(self, name, canvas):
        path = os.path.join(self.folder, name)
        if name.endswith('.gif'):
            canvas.save_gif(path)
        else:
            canvas.save_png(path)
        self.made.append(name)
        return 'images/' + name


def crlf(text):
    return re.sub(r'\r?\n', '\r\n', text.strip('\n'))


def build(number):
    site = SITES[number]
    folder = os.path.join(DATA, 'templ', str(number))
    images = os.path.join(folder, 'images')
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    os.makedirs(images)
    pics = Pictures(images)
    page = site(pics, scenes)
    html = HEAD.format(
        title=page['title'], css=crlf(page['css']) + '\r\n', body=crlf(page['body']),
        alink=page.get('alink', '#ff0000'), background=page.get('background', ''),
        bg=page.get('bg', '#ffffff'), link=page.get('link', '#0000ff'),
        text=page.get('text', '#000000'), vlink=page.get('vlink', '#800080'))
    with open(os.path.join(folder, 'index.htm'), 'wb') as f:
        f.write(html.encode('cp1256'))
    used = sorted(set(re.findall(r'images/([A-Za-z0-9_.-]+)', html)))
    unused = sorted(set(pics.made) - set(used))
    if unused:
        raise SystemExit('template %d makes pictures it does not show: %s' % (number, unused))
    size = sum(os.path.getsize(os.path.join(images, n)) for n in used)
    print('%2d  %-48s %2d pictures %6d bytes' % (number, page['title'], len(used), size))
    return used


def main(args):
    numbers = [int(a) for a in args] or sorted(SITES)
    for n in numbers:
        build(n)


if __name__ == '__main__':
    main(sys.argv[1:])
