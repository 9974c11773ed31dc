"""Drawings for the template pages: banners, illustrations, icons and background tiles,
each a function that paints on a Canvas."""

import math

from pictures import Canvas, mix, rgb


def banner(w, h, top, bottom, shapes='hills', accent='#ffffff', scale=2):
    c = Canvas(w, h, top, scale)
    c.vgradient(0, 0, w, h, top, bottom)
    if shapes == 'hills':
        c.circle(w * 0.18, h * 0.38, h * 0.2, mix(rgb(accent), rgb(top), 0.15))
        c.polygon([(0, h), (0, h * 0.7), (w * 0.3, h * 0.45), (w * 0.6, h * 0.75), (w, h * 0.55), (w, h)],
                  mix(rgb(bottom), (0, 0, 0), 0.25))
        c.polygon([(0, h), (0, h * 0.85), (w * 0.45, h * 0.68), (w * 0.8, h * 0.9), (w, h * 0.8), (w, h)],
                  mix(rgb(bottom), (0, 0, 0), 0.45))
    elif shapes == 'circles':
        for i in range(7):
            r = h * (0.25 + 0.12 * (i % 3))
            c.circle(w * (0.08 + i * 0.15), h * (0.3 + 0.5 * ((i * 37) % 10) / 10), r,
                     mix(rgb(top), rgb(accent), 0.12 + 0.05 * (i % 3)))
    elif shapes == 'waves':
        c.circle(w * 0.8, h * 0.42, h * 0.16, mix(rgb(accent), (255, 214, 102), 0.6))
        for k in range(3):
            pts = [(0, h)]
            for i in range(41):
                x = w * i / 40
                pts.append((x, h * (0.55 + 0.12 * k) + math.sin(i / 40 * 6.28 * 2 + k) * h * 0.08))
            pts.append((w, h))
            c.polygon(pts, mix(rgb(bottom), rgb(accent), 0.15 + 0.2 * k))
    elif shapes == 'skyline':
        skyline(c, 0, h, w, h * 0.75, mix(rgb(bottom), (0, 0, 0), 0.35), mix(rgb(accent), rgb(top), 0.2))
    elif shapes == 'stripes':
        for i in range(-h, w, 36):
            c.polygon([(i, h), (i + 14, h), (i + 14 + h, 0), (i + h, 0)], mix(rgb(top), rgb(accent), 0.08))
    elif shapes == 'arches':
        aw = w / 9
        for i in range(9):
            x0 = i * aw + aw * 0.2
            x1 = (i + 1) * aw - aw * 0.2
            colour = mix(rgb(bottom), (0, 0, 0), 0.3)
            c.rect(x0, h * 0.55, x1, h, colour)
            c.ellipse((x0 + x1) / 2, h * 0.55, (x1 - x0) / 2, h * 0.22, colour)
    return c


def skyline(c, x0, base, width, tallest, colour, window):
    x = x0
    i = 0
    while x < x0 + width:
        bw = 30 + (i * 53) % 45
        bh = tallest * (0.35 + ((i * 29) % 60) / 100)
        c.rect(x, base - bh, x + bw, base, colour)
        for wy in range(int(base - bh + 8), int(base - 6), 12):
            for wx in range(int(x + 6), int(x + bw - 8), 10):
                if (wx * 7 + wy * 3 + i) % 5:
                    c.rect(wx, wy, wx + 4, wy + 5, window)
        x += bw + 4
        i += 1


def landscape(w, h, sky='#8fd3f4', ground='#7cb342', sun='#ffd54f', scale=2):
    c = Canvas(w, h, sky, scale)
    c.vgradient(0, 0, w, h * 0.7, sky, '#e3f4fb')
    c.circle(w * 0.75, h * 0.28, h * 0.12, sun)
    c.polygon([(0, h * 0.7), (w * 0.25, h * 0.35), (w * 0.5, h * 0.7)], '#90a4ae')
    c.polygon([(w * 0.3, h * 0.7), (w * 0.6, h * 0.25), (w * 0.9, h * 0.7)], '#78909c')
    c.polygon([(w * 0.53, h * 0.36), (w * 0.6, h * 0.25), (w * 0.67, h * 0.36)], '#ffffff')
    c.rect(0, h * 0.7, w, h, ground)
    c.ellipse(w * 0.3, h * 0.95, w * 0.5, h * 0.12, mix(rgb(ground), (0, 0, 0), 0.15))
    return c


def desert(w, h, scale=2):
    c = Canvas(w, h, '#ffcc80', scale)
    c.vgradient(0, 0, w, h * 0.65, '#ff8a65', '#ffe0b2')
    c.circle(w * 0.3, h * 0.45, h * 0.16, '#fff3e0')
    c.polygon([(0, h), (0, h * 0.7), (w * 0.4, h * 0.6), (w * 0.75, h * 0.72), (w, h * 0.62), (w, h)], '#e0a060')
    c.polygon([(0, h), (0, h * 0.85), (w * 0.55, h * 0.76), (w, h * 0.9), (w, h)], '#c98a4b')
    palm(c, w * 0.72, h * 0.8, h * 0.5)
    palm(c, w * 0.84, h * 0.84, h * 0.38)
    return c


def palm(c, x, base, height, trunk='#6d4c41', leaf='#2e7d32'):
    c.polygon([(x - 4, base), (x + 4, base), (x + 2, base - height), (x - 2, base - height)], trunk)
    top = base - height
    for a in (-160, -130, -100, -70, -40, -10, -190, -220):
        r = math.radians(a)
        ex, ey = x + math.cos(r) * height * 0.45, top + math.sin(r) * height * 0.25 + height * 0.12
        mx, my = x + math.cos(r) * height * 0.25, top + math.sin(r) * height * 0.3 - height * 0.02
        c.polygon([(x, top), (mx, my - 4), (ex, ey), (mx, my + 4)], leaf)
    for dx in (-4, 0, 4):
        c.circle(x + dx, top + 6, 3, '#8d6e63')


def mosque(w, h, sky_top='#0d3b66', sky_bottom='#3a7ca5', stone='#f4e9d8', dome='#e9b44c', scale=2):
    c = Canvas(w, h, sky_top, scale)
    c.vgradient(0, 0, w, h, sky_top, sky_bottom)
    c.circle(w * 0.82, h * 0.2, h * 0.08, '#fff8e1')
    c.circle(w * 0.84, h * 0.18, h * 0.07, mix(rgb(sky_top), rgb(sky_bottom), 0.15))
    cx = w * 0.5
    c.rect(w * 0.22, h * 0.55, w * 0.78, h * 0.95, stone)
    c.ellipse(cx, h * 0.55, w * 0.16, h * 0.24, dome)
    c.rect(cx - 1.5, h * 0.22, cx + 1.5, h * 0.33, dome)
    c.circle(cx, h * 0.22, 4, dome)
    for mx in (w * 0.12, w * 0.88):
        c.rect(mx - 7, h * 0.25, mx + 7, h * 0.95, stone)
        c.rect(mx - 10, h * 0.42, mx + 10, h * 0.46, dome)
        c.polygon([(mx - 7, h * 0.25), (mx, h * 0.1), (mx + 7, h * 0.25)], dome)
    for i in range(5):
        ax = w * 0.28 + i * w * 0.11
        c.rect(ax, h * 0.72, ax + w * 0.05, h * 0.95, '#8d6e63')
        c.ellipse(ax + w * 0.025, h * 0.72, w * 0.025, h * 0.05, '#8d6e63')
    c.rect(0, h * 0.95, w, h, '#5d4037')
    return c


def avatar(w, h, bg='#cfd8dc', skin='#f1c27d', shirt='#37474f', hair='#3e2723', scarf=None, scale=2):
    c = Canvas(w, h, bg, scale)
    c.vgradient(0, 0, w, h, bg, mix(rgb(bg), (255, 255, 255), 0.5))
    c.ellipse(w / 2, h * 1.02, w * 0.38, h * 0.3, shirt)
    c.rect(w / 2 - w * 0.06, h * 0.55, w / 2 + w * 0.06, h * 0.75, skin)
    if scarf:
        c.ellipse(w / 2, h * 0.42, w * 0.24, h * 0.27, scarf)
        c.ellipse(w / 2, h * 0.45, w * 0.16, h * 0.19, skin)
    else:
        c.ellipse(w / 2, h * 0.36, w * 0.2, h * 0.17, hair)
        c.ellipse(w / 2, h * 0.45, w * 0.17, h * 0.2, skin)
    c.circle(w / 2 - w * 0.06, h * 0.44, w * 0.015, '#3e2723')
    c.circle(w / 2 + w * 0.06, h * 0.44, w * 0.015, '#3e2723')
    c.ellipse(w / 2, h * 0.54, w * 0.04, h * 0.012, '#a1665e')
    return c


def plate(w, h, table='#8d6e63', food=('#e53935', '#7cb342', '#fdd835'), scale=2):
    c = Canvas(w, h, table, scale)
    for y in range(0, h, 14):
        c.rect(0, y, w, y + 1, mix(rgb(table), (0, 0, 0), 0.12))
    c.ellipse(w / 2, h / 2, w * 0.38, h * 0.4, '#fafafa')
    c.ellipse(w / 2, h / 2, w * 0.3, h * 0.32, '#eeeeee')
    c.ellipse(w / 2, h / 2 + 4, w * 0.2, h * 0.18, '#f3d9a4')
    for i, colour in enumerate(food * 3):
        a = i * 2 * math.pi / 9
        c.circle(w / 2 + math.cos(a) * w * 0.14, h / 2 + math.sin(a) * h * 0.13, min(w, h) * 0.045, colour)
    c.rect(w * 0.06, h * 0.15, w * 0.08, h * 0.85, '#bdbdbd')
    c.rect(w * 0.92, h * 0.15, w * 0.94, h * 0.85, '#bdbdbd')
    return c


def cup(w, h, bg='#d7ccc8', cup_colour='#ffffff', drink='#5d4037', scale=2):
    c = Canvas(w, h, bg, scale)
    c.ellipse(w / 2, h * 0.82, w * 0.36, h * 0.1, mix(rgb(bg), (0, 0, 0), 0.15))
    c.ring(w * 0.7, h * 0.5, h * 0.13, h * 0.04, cup_colour, bg)
    c.polygon([(w * 0.25, h * 0.35), (w * 0.68, h * 0.35), (w * 0.62, h * 0.78), (w * 0.31, h * 0.78)], cup_colour)
    c.ellipse(w * 0.465, h * 0.35, w * 0.215, h * 0.05, drink)
    for dx in (-0.08, 0, 0.08):
        c.line(w * (0.465 + dx), h * 0.25, w * (0.465 + dx + 0.02), h * 0.1, 3, '#ffffff')
    return c


def books(w, h, bg='#efebe9', colours=('#c62828', '#1565c0', '#2e7d32', '#f9a825', '#6a1b9a', '#00838f'), scale=2):
    c = Canvas(w, h, bg, scale)
    c.rect(0, h * 0.85, w, h, '#8d6e63')
    x = w * 0.08
    for i in range(9):
        bw = w * (0.06 + (i % 3) * 0.015)
        bh = h * (0.5 + ((i * 7) % 4) * 0.08)
        colour = colours[i % len(colours)]
        if i == 7:
            c.polygon([(x, h * 0.85), (x + bw, h * 0.85), (x + bw + bh * 0.35, h * 0.85 - bh), (x + bh * 0.35, h * 0.85 - bh)], colour)
        else:
            c.rect(x, h * 0.85 - bh, x + bw, h * 0.85, colour)
            c.rect(x + 2, h * 0.85 - bh + 8, x + bw - 2, h * 0.85 - bh + 11, '#ffffff')
        x += bw + 3
    return c


def car(w, h, bg='#eceff1', body='#d32f2f', scale=2):
    c = Canvas(w, h, bg, scale)
    c.rect(0, h * 0.8, w, h, '#607d8b')
    c.round_rect(w * 0.1, h * 0.45, w * 0.9, h * 0.72, h * 0.06, body)
    c.polygon([(w * 0.25, h * 0.46), (w * 0.35, h * 0.25), (w * 0.65, h * 0.25), (w * 0.75, h * 0.46)], body)
    c.polygon([(w * 0.3, h * 0.45), (w * 0.37, h * 0.3), (w * 0.49, h * 0.3), (w * 0.49, h * 0.45)], '#b3e5fc')
    c.polygon([(w * 0.51, h * 0.45), (w * 0.51, h * 0.3), (w * 0.63, h * 0.3), (w * 0.7, h * 0.45)], '#b3e5fc')
    for x in (w * 0.27, w * 0.73):
        c.circle(x, h * 0.72, h * 0.12, '#263238')
        c.circle(x, h * 0.72, h * 0.05, '#b0bec5')
    c.rect(w * 0.86, h * 0.52, w * 0.9, h * 0.57, '#fff59d')
    return c


def building(w, h, sky='#bbdefb', wall='#eceff1', glass='#4fc3f7', scale=2):
    c = Canvas(w, h, sky, scale)
    c.vgradient(0, 0, w, h, sky, '#ffffff')
    c.rect(w * 0.2, h * 0.12, w * 0.8, h * 0.92, wall)
    rows, cols = 8, 6
    for r in range(rows):
        for k in range(cols):
            x0 = w * 0.24 + k * w * 0.53 / cols
            y0 = h * 0.16 + r * h * 0.62 / rows
            c.rect(x0, y0, x0 + w * 0.06, y0 + h * 0.05, glass if (r + k) % 4 else '#fff59d')
    c.rect(w * 0.44, h * 0.8, w * 0.56, h * 0.92, '#546e7a')
    c.rect(0, h * 0.92, w, h, '#9e9e9e')
    palm(c, w * 0.1, h * 0.93, h * 0.45)
    palm(c, w * 0.9, h * 0.93, h * 0.4)
    return c


def house(w, h, sky='#e1f5fe', wall='#ffe0b2', roof='#bf360c', scale=2):
    c = Canvas(w, h, sky, scale)
    c.rect(0, h * 0.82, w, h, '#9ccc65')
    c.rect(w * 0.25, h * 0.45, w * 0.75, h * 0.85, wall)
    c.polygon([(w * 0.18, h * 0.47), (w * 0.5, h * 0.15), (w * 0.82, h * 0.47)], roof)
    c.rect(w * 0.45, h * 0.62, w * 0.55, h * 0.85, '#6d4c41')
    for x in (w * 0.3, w * 0.6):
        c.rect(x, h * 0.55, x + w * 0.1, h * 0.68, '#81d4fa')
        c.rect(x + w * 0.048, h * 0.55, x + w * 0.052, h * 0.68, '#ffffff')
    c.circle(w * 0.88, h * 0.7, h * 0.14, '#43a047')
    c.rect(w * 0.875, h * 0.7, w * 0.885, h * 0.84, '#6d4c41')
    return c


def cake(w, h, bg='#fce4ec', scale=2):
    c = Canvas(w, h, bg, scale)
    c.ellipse(w / 2, h * 0.86, w * 0.4, h * 0.06, '#ffffff')
    c.rect(w * 0.2, h * 0.55, w * 0.8, h * 0.85, '#8d6e63')
    c.rect(w * 0.2, h * 0.65, w * 0.8, h * 0.68, '#fff8e1')
    c.rect(w * 0.28, h * 0.32, w * 0.72, h * 0.55, '#f48fb1')
    for i in range(9):
        c.circle(w * 0.2 + i * w * 0.075, h * 0.56, w * 0.04, '#fff8e1')
    for x in (w * 0.38, w * 0.5, w * 0.62):
        c.rect(x - 2, h * 0.2, x + 2, h * 0.32, '#4fc3f7')
        c.ellipse(x, h * 0.16, 3, 5, '#ffb300')
    c.circle(w * 0.5, h * 0.42, w * 0.035, '#e53935')
    return c


def ball(w, h, bg='#2e7d32', scale=2):
    c = Canvas(w, h, bg, scale)
    for i in range(0, w, 40):
        c.rect(i, 0, i + 20, h, mix(rgb(bg), (255, 255, 255), 0.08))
    c.rect(0, h * 0.5 - 1, w, h * 0.5 + 1, '#ffffff')
    c.ring(w * 0.5, h * 0.5, h * 0.22, 2, '#ffffff', bg)
    c.ellipse(w * 0.5, h * 0.88, h * 0.18, h * 0.04, mix(rgb(bg), (0, 0, 0), 0.3))
    c.circle(w * 0.5, h * 0.62, h * 0.2, '#ffffff')
    for a in range(0, 360, 72):
        r = math.radians(a - 90)
        c.circle(w * 0.5 + math.cos(r) * h * 0.13, h * 0.62 + math.sin(r) * h * 0.13, h * 0.045, '#212121')
    c.circle(w * 0.5, h * 0.62, h * 0.06, '#212121')
    return c


def scales(w, h, bg='#263238', metal='#d4a94a', scale=2):
    c = Canvas(w, h, bg, scale)
    c.vgradient(0, 0, w, h, bg, mix(rgb(bg), (0, 0, 0), 0.4))
    c.rect(w * 0.49, h * 0.2, w * 0.51, h * 0.82, metal)
    c.rect(w * 0.38, h * 0.82, w * 0.62, h * 0.86, metal)
    c.line(w * 0.22, h * 0.3, w * 0.78, h * 0.26, 3, metal)
    c.circle(w * 0.5, h * 0.2, 5, metal)
    for x, y in ((w * 0.22, h * 0.3), (w * 0.78, h * 0.26)):
        c.line(x, y, x - w * 0.08, y + h * 0.28, 1.2, metal)
        c.line(x, y, x + w * 0.08, y + h * 0.28, 1.2, metal)
        c.ellipse(x, y + h * 0.3, w * 0.1, h * 0.04, metal)
    return c


def phone(w, h, bg='#ede7f6', body='#212121', screen_top='#7e57c2', screen_bottom='#26c6da', scale=2):
    c = Canvas(w, h, bg, scale)
    c.circle(w * 0.25, h * 0.3, h * 0.22, mix(rgb(bg), rgb(screen_top), 0.25))
    c.circle(w * 0.8, h * 0.75, h * 0.18, mix(rgb(bg), rgb(screen_bottom), 0.3))
    pw, ph = h * 0.45, h * 0.86
    x0, y0 = w / 2 - pw / 2, h * 0.07
    c.round_rect(x0, y0, x0 + pw, y0 + ph, 10, body)
    c.vgradient(x0 + 5, y0 + 14, x0 + pw - 5, y0 + ph - 14, screen_top, screen_bottom)
    for i in range(3):
        c.round_rect(x0 + 12, y0 + 30 + i * 34, x0 + pw - 12, y0 + 56 + i * 34, 5, '#ffffff')
        c.circle(x0 + pw - 24, y0 + 43 + i * 34, 7, screen_top)
    return c


def medical(w, h, bg='#e0f2f1', accent='#00897b', scale=2):
    c = Canvas(w, h, bg, scale)
    c.vgradient(0, 0, w, h, '#ffffff', bg)
    c.circle(w * 0.5, h * 0.5, h * 0.36, accent)
    c.rect(w * 0.5 - h * 0.07, h * 0.26, w * 0.5 + h * 0.07, h * 0.74, '#ffffff')
    c.rect(w * 0.5 - h * 0.24, h * 0.43, w * 0.5 + h * 0.24, h * 0.57, '#ffffff')
    for i in range(4):
        c.circle(w * (0.12 + i * 0.25), h * 0.9, h * 0.03, mix(rgb(accent), (255, 255, 255), 0.5))
    return c


def tooth(w, h, bg='#e3f2fd', scale=2):
    c = Canvas(w, h, bg, scale)
    c.circle(w * 0.5, h * 0.5, h * 0.42, '#bbdefb')
    c.ellipse(w * 0.4, h * 0.38, w * 0.14, h * 0.16, '#ffffff')
    c.ellipse(w * 0.6, h * 0.38, w * 0.14, h * 0.16, '#ffffff')
    c.rect(w * 0.3, h * 0.38, w * 0.7, h * 0.52, '#ffffff')
    c.polygon([(w * 0.3, h * 0.5), (w * 0.5, h * 0.5), (w * 0.42, h * 0.8), (w * 0.36, h * 0.8)], '#ffffff')
    c.polygon([(w * 0.5, h * 0.5), (w * 0.7, h * 0.5), (w * 0.64, h * 0.8), (w * 0.58, h * 0.8)], '#ffffff')
    c.ellipse(w * 0.38, h * 0.36, w * 0.04, h * 0.06, '#e3f2fd')
    return c


def camera(w, h, bg='#212121', body='#424242', scale=2):
    c = Canvas(w, h, bg, scale)
    c.vgradient(0, 0, w, h, '#37474f', bg)
    c.round_rect(w * 0.2, h * 0.3, w * 0.8, h * 0.78, 8, body)
    c.rect(w * 0.4, h * 0.22, w * 0.6, h * 0.32, body)
    c.circle(w * 0.5, h * 0.54, h * 0.19, '#9e9e9e')
    c.circle(w * 0.5, h * 0.54, h * 0.15, '#263238')
    c.circle(w * 0.5, h * 0.54, h * 0.08, '#1a237e')
    c.circle(w * 0.47, h * 0.5, h * 0.025, '#ffffff')
    c.rect(w * 0.68, h * 0.36, w * 0.75, h * 0.41, '#ff7043')
    return c


def abstract(w, h, colours, scale=2):
    c = Canvas(w, h, colours[0], scale)
    c.vgradient(0, 0, w, h, colours[0], colours[1])
    for i in range(6):
        c.circle(w * ((i * 37) % 100) / 100, h * ((i * 61) % 100) / 100, h * (0.15 + (i % 3) * 0.1),
                 mix(rgb(colours[2]), rgb(colours[0]), 0.2 + 0.12 * (i % 4)))
    c.polygon([(0, h), (w * 0.6, h * 0.55), (w, h)], mix(rgb(colours[1]), (0, 0, 0), 0.2))
    return c


def gift(w, h, bg='#fff3e0', box='#ef6c00', ribbon='#fdd835', scale=2):
    c = Canvas(w, h, bg, scale)
    c.ellipse(w / 2, h * 0.88, w * 0.35, h * 0.05, mix(rgb(bg), (0, 0, 0), 0.12))
    c.rect(w * 0.22, h * 0.42, w * 0.78, h * 0.86, box)
    c.rect(w * 0.18, h * 0.32, w * 0.82, h * 0.44, mix(rgb(box), (255, 255, 255), 0.15))
    c.rect(w * 0.46, h * 0.32, w * 0.54, h * 0.86, ribbon)
    c.ellipse(w * 0.42, h * 0.26, w * 0.08, h * 0.07, ribbon)
    c.ellipse(w * 0.58, h * 0.26, w * 0.08, h * 0.07, ribbon)
    return c


def watch(w, h, bg='#eceff1', band='#5d4037', face='#ffffff', scale=2):
    c = Canvas(w, h, bg, scale)
    c.rect(w * 0.42, 0, w * 0.58, h, band)
    c.circle(w * 0.5, h * 0.5, h * 0.26, '#b0bec5')
    c.circle(w * 0.5, h * 0.5, h * 0.22, face)
    c.line(w * 0.5, h * 0.5, w * 0.5, h * 0.36, 3, '#212121')
    c.line(w * 0.5, h * 0.5, w * 0.6, h * 0.54, 2, '#212121')
    for a in range(0, 360, 30):
        r = math.radians(a)
        c.circle(w * 0.5 + math.cos(r) * h * 0.18, h * 0.5 + math.sin(r) * h * 0.18, 1.6, '#455a64')
    return c


def bag(w, h, bg='#e8f5e9', colour='#43a047', scale=2):
    c = Canvas(w, h, bg, scale)
    c.ring(w * 0.5, h * 0.35, h * 0.14, 4, mix(rgb(colour), (0, 0, 0), 0.3), bg)
    c.rect(w * 0.2, h * 0.38, w * 0.8, h * 0.5, bg)
    c.polygon([(w * 0.24, h * 0.36), (w * 0.76, h * 0.36), (w * 0.8, h * 0.86), (w * 0.2, h * 0.86)], colour)
    c.rect(w * 0.24, h * 0.36, w * 0.76, h * 0.42, mix(rgb(colour), (0, 0, 0), 0.15))
    return c


def dates(w, h, bg='#fff8e1', scale=2):
    c = Canvas(w, h, bg, scale)
    c.ellipse(w / 2, h * 0.62, w * 0.4, h * 0.25, '#a1887f')
    c.ellipse(w / 2, h * 0.58, w * 0.34, h * 0.18, '#d7ccc8')
    for i in range(11):
        x = w * (0.25 + (i % 6) * 0.1)
        y = h * (0.52 + (i // 6) * 0.1)
        c.ellipse(x, y, w * 0.045, h * 0.07, '#6d2f12' if i % 2 else '#8d3f1a')
        c.ellipse(x - 2, y - 3, w * 0.012, h * 0.025, '#a65c32')
    return c


def kids(w, h, scale=2):
    c = Canvas(w, h, '#b3e5fc', scale)
    c.rect(0, h * 0.78, w, h, '#aed581')
    c.circle(w * 0.15, h * 0.2, h * 0.1, '#fff176')
    for x, col in ((0.3, '#ef5350'), (0.5, '#42a5f5'), (0.7, '#ffca28')):
        c.rect(w * x - 14, h * 0.58, w * x + 14, h * 0.8, col)
        c.polygon([(w * x - 14, h * 0.58), (w * x, h * 0.46), (w * x + 14, h * 0.58)], mix(rgb(col), (0, 0, 0), 0.2))
    for i, col in enumerate(('#e91e63', '#8e24aa', '#00acc1')):
        bx = w * (0.2 + i * 0.3)
        c.line(bx, h * 0.5, bx + 6, h * 0.25, 1, '#616161')
        c.ellipse(bx + 6, h * 0.18, 11, 14, col)
    return c


def tools(w, h, bg='#37474f', scale=2):
    c = Canvas(w, h, bg, scale)
    c.vgradient(0, 0, w, h, bg, '#263238')
    c.line(w * 0.25, h * 0.8, w * 0.7, h * 0.25, 10, '#b0bec5')
    c.ring(w * 0.74, h * 0.2, h * 0.12, 7, '#b0bec5', bg)
    c.rect(w * 0.7, h * 0.02, w * 0.78, h * 0.18, bg)
    c.line(w * 0.75, h * 0.8, w * 0.35, h * 0.3, 8, '#ffb300')
    c.rect(w * 0.27, h * 0.18, w * 0.45, h * 0.36, '#78909c')
    c.ring(w * 0.5, h * 0.5, h * 0.1, 5, '#eceff1', '#37474f')
    return c


# -- small flat pictures, written as GIF ---------------------------------------------

def icon(size, bg, fg, shape, scale=1):
    c = Canvas(size, size, bg, scale)
    s = size
    if shape == 'dot':
        c.circle(s / 2, s / 2, s * 0.3, fg)
    elif shape == 'diamond':
        c.polygon([(s / 2, s * 0.1), (s * 0.9, s / 2), (s / 2, s * 0.9), (s * 0.1, s / 2)], fg)
    elif shape == 'arrow':  # points left: the reading direction of a right-to-left page
        c.polygon([(s * 0.15, s / 2), (s * 0.7, s * 0.15), (s * 0.7, s * 0.85)], fg)
    elif shape == 'star':
        pts = []
        for i in range(10):
            r = s * (0.46 if i % 2 == 0 else 0.2)
            a = math.radians(-90 + i * 36)
            pts.append((s / 2 + math.cos(a) * r, s / 2 + math.sin(a) * r + s * 0.04))
        c.polygon(pts, fg)
    elif shape == 'check':
        c.circle(s / 2, s / 2, s * 0.46, fg)
        c.line(s * 0.27, s * 0.52, s * 0.43, s * 0.68, s * 0.12, bg)
        c.line(s * 0.43, s * 0.68, s * 0.74, s * 0.34, s * 0.12, bg)
    elif shape == 'square':
        c.rect(s * 0.2, s * 0.2, s * 0.8, s * 0.8, fg)
    elif shape == 'crescent':
        c.circle(s / 2, s / 2, s * 0.4, fg)
        c.circle(s * 0.62, s * 0.42, s * 0.34, bg)
    elif shape == 'leaf':
        c.ellipse(s / 2, s / 2, s * 0.22, s * 0.42, fg)
        c.line(s / 2, s * 0.15, s / 2, s * 0.9, max(1, s * 0.06), bg)
    elif shape == 'heart':
        c.circle(s * 0.34, s * 0.38, s * 0.2, fg)
        c.circle(s * 0.66, s * 0.38, s * 0.2, fg)
        c.polygon([(s * 0.15, s * 0.45), (s * 0.85, s * 0.45), (s / 2, s * 0.88)], fg)
    elif shape == 'phone':
        c.round_rect(s * 0.3, s * 0.1, s * 0.7, s * 0.9, s * 0.08, fg)
        c.rect(s * 0.36, s * 0.2, s * 0.64, s * 0.72, bg)
    elif shape == 'mail':
        c.rect(s * 0.1, s * 0.25, s * 0.9, s * 0.75, fg)
        c.line(s * 0.1, s * 0.27, s / 2, s * 0.55, s * 0.07, bg)
        c.line(s * 0.9, s * 0.27, s / 2, s * 0.55, s * 0.07, bg)
    return c


def tile(size, bg, fg, kind):
    c = Canvas(size, size, bg, 1)
    s = size
    if kind == 'dots':
        c.circle(s / 4, s / 4, s * 0.08, fg)
        c.circle(s * 0.75, s * 0.75, s * 0.08, fg)
    elif kind == 'diagonal':
        for off in (-s, 0, s):
            c.polygon([(off, s), (off + s * 0.2, s), (off + s * 1.2, 0), (off + s, 0)], fg)
    elif kind == 'star8':  # an eight-pointed star, the old geometric motif
        c.rect(s * 0.3, s * 0.3, s * 0.7, s * 0.7, fg)
        c.polygon([(s / 2, s * 0.22), (s * 0.78, s / 2), (s / 2, s * 0.78), (s * 0.22, s / 2)], fg)
        c.rect(s * 0.44, s * 0.44, s * 0.56, s * 0.56, bg)
    elif kind == 'grid':
        c.rect(0, 0, s, 1, fg)
        c.rect(0, 0, 1, s, fg)
    elif kind == 'checker':
        c.rect(0, 0, s / 2, s / 2, fg)
        c.rect(s / 2, s / 2, s, s, fg)
    return c


def strip(w, h, top, bottom):
    """A thin gradient strip: bars, table headings and buttons."""
    c = Canvas(w, h, top, 1)
    c.vgradient(0, 0, w, h, top, bottom)
    return c


def divider(w, h, colour, bg, kind='diamonds'):
    c = Canvas(w, h, bg, 1)
    c.rect(0, h // 2, w, h // 2 + 1, colour)
    if kind == 'diamonds':
        for k in (-1, 0, 1):
            x = w / 2 + k * 14
            c.polygon([(x, h / 2 - 4), (x + 4, h / 2), (x, h / 2 + 4), (x - 4, h / 2)], colour)
    return c
