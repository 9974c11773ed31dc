#!/usr/bin/env python3
"""Renders the preview of every template option, data/tmpl/<n>.jpg, from the page
itself: a headless Chromium takes a screenshot of templ/<folder>/index.htm and ImageMagick
makes a small JPEG of it. Only needed when the designs change; both programs are used at
data-generation time and are not needed to build or run the editor.

    python3 data/tools/make_previews.py [--sheet contact.png] [option ...]
"""

import os
import shutil
import subprocess
import sys
import tempfile

DATA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
WINDOW = (800, 600)
PREVIEW = '320x240'


def folder_of_option(n):
    """Options 1 to 12 show the older designs in reverse order."""
    return 13 - n if n <= 12 else n


def browser():
    for name in ('chromium', 'chromium-browser', 'google-chrome'):
        path = shutil.which(name)
        if path:
            return path
    raise SystemExit('a headless Chromium is needed to render the previews')


def tool(name):
    """ImageMagick's own program: a stand-in of the same name may come first on PATH."""
    path = os.path.join('/usr/bin', name)
    return path if os.path.exists(path) else name


def render(chrome, option, scratch):
    page = os.path.join(DATA, 'templ', str(folder_of_option(option)), 'index.htm')
    shot = os.path.join(scratch, '%d.png' % option)
    subprocess.run([chrome, '--headless', '--no-sandbox', '--disable-gpu', '--hide-scrollbars',
                    '--window-size=%d,%d' % WINDOW, '--screenshot=' + shot, 'file://' + page],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    out = os.path.join(DATA, 'tmpl', '%d.jpg' % option)
    subprocess.run([tool('convert'), shot, '-resize', PREVIEW + '!', '-strip', '-quality', '82',
                    '-sampling-factor', '4:2:0', out], check=True)
    return out


def contact_sheet(previews, path):
    args = [tool('montage')]
    for n, p in previews:
        args += ['-label', 'option %d / folder %d' % (n, folder_of_option(n)), p]
    args += ['-font', 'DejaVu-Sans', '-tile', '5x', '-geometry', '+6+6', '-background', '#dddddd', path]
    subprocess.run(args, check=True)


def main(argv):
    sheet = None
    if argv[:1] == ['--sheet']:
        sheet, argv = argv[1], argv[2:]
    options = [int(a) for a in argv] or list(range(1, 26))
    os.makedirs(os.path.join(DATA, 'tmpl'), exist_ok=True)
    chrome = browser()
    with tempfile.TemporaryDirectory() as scratch:
        done = [(n, render(chrome, n, scratch)) for n in options]
    for n, path in done:
        print('%2d  %s  %d bytes' % (n, os.path.relpath(path, DATA), os.path.getsize(path)))
    if sheet:
        contact_sheet([(n, os.path.join(DATA, 'tmpl', '%d.jpg' % n)) for n in range(1, 26)
                       if os.path.exists(os.path.join(DATA, 'tmpl', '%d.jpg' % n))], sheet)


if __name__ == '__main__':
    main(sys.argv[1:])
