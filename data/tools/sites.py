"""The 25 page designs, one function a template folder. Each gets the picture maker P
(P(name, canvas) saves the picture and returns its page-relative path) and the drawings
module S, and returns the page: title, style sheet, body and the body's colours."""

SITES = {}


def site(number):
    def register(fn):
        SITES[number] = fn
        return fn
    return register


def links(items, sep=''):
    return sep.join('<a href="#">%s</a>' % i for i in items)


def grid(rows, cls, head=None, attrs='cellspacing=0 cellpadding=6'):
    out = ['<table class=%s width="100%%" %s>' % (cls, attrs)]
    if head:
        out.append('<tr>' + ''.join('<th>%s</th>' % h for h in head) + '</tr>')
    for row in rows:
        out.append('<tr>' + ''.join('<td>%s</td>' % c for c in row) + '</tr>')
    out.append('</table>')
    return '\n'.join(out)


BASE = """
body { margin: 0; font-family: Tahoma, "Noto Naskh Arabic", Arial, sans-serif; font-size: 13px; }
a { text-decoration: none; }
img { border: 0; }
h1, h2, h3 { margin: 0 0 8px 0; }
p { margin: 0 0 10px 0; line-height: 1.7; }
"""


# ------------------------------------------------------------------ old release, 1 to 12

@site(1)
def personal(P, S):
    photo = P('me.png', S.avatar(150, 170, bg='#b2dfdb', shirt='#00695c'))
    bullet = P('bullet.gif', S.icon(10, '#ffffff', '#00897b', 'diamond'))
    tile = P('tile.gif', S.tile(24, '#e0f2f1', '#cfe9e6', 'dots'))
    css = BASE + """
.page { background: #ffffff; border: 1px solid #b2dfdb; }
.top { background: #00695c; color: #ffffff; padding: 22px; }
.top h1 { font-size: 26px; }
.top span { color: #b2dfdb; }
.nav { background: #004d40; padding: 8px 14px; }
.nav a { color: #e0f2f1; margin-left: 18px; font-weight: bold; }
.side { background: #f1f8f7; padding: 16px; text-align: center; border-left: 1px solid #d7ece9; }
.side .photo { border: 4px solid #ffffff; }
.main { padding: 18px 22px; }
.main h2 { color: #00695c; font-size: 17px; border-bottom: 2px solid #b2dfdb; padding-bottom: 4px; }
.skills td { border-bottom: 1px dotted #b2dfdb; }
.bar { background: #80cbc4; height: 8px; }
.foot { background: #e0f2f1; color: #00695c; padding: 10px; text-align: center; font-size: 11px; }
"""
    skills = [('تصميم صفحات الويب', 90), ('التصوير', 70), ('الكتابة والتحرير', 80), ('اللغة الإنجليزية', 65)]
    rows = ''.join('<tr><td width="40%%"><img src="%s" width=10 height=10> %s</td>'
                   '<td><div class=bar style="width:%d%%"></div></td></tr>\n' % (bullet, n, v) for n, v in skills)
    body = """
<table class=page align=center width=760 cellspacing=0 cellpadding=0>
<tr><td colspan=2 class=top><h1>أحمد بن سالم</h1><span>مصمم مواقع ومهتم بالتصوير والقراءة</span></td></tr>
<tr><td colspan=2 class=nav>%s</td></tr>
<tr>
<td class=main valign=top>
<h2>أهلاً بكم في صفحتي</h2>
<p>مرحباً بك يا زائر صفحتي الكريم. أنا أحمد، أعمل في تصميم صفحات الويب منذ ثماني سنوات، وأحب أن أشارك ما تعلمته مع الآخرين. ستجد هنا شيئاً عن نفسي وعن أعمالي وبعض ما أكتبه في أوقات الفراغ.</p>
<h2>مهاراتي</h2>
<table class=skills width="100%%" cellspacing=0 cellpadding=6>
%s</table>
<h2>آخر ما كتبت</h2>
<p><b>رحلة إلى الجبل الأخضر:</b> ثلاثة أيام بين المدرجات الزراعية وقرى الورد، مع صور من الطريق.</p>
<p><b>عشر نصائح لصفحة سريعة:</b> كيف تختار حجم الصور وتنظم مجلدات موقعك.</p>
</td>
<td class=side width=200 valign=top>
<img class=photo src="%s" width=150 height=170>
<p><b>أحمد بن سالم</b><br>مسقط - سلطنة عمان</p>
<p>البريد: ahmad@example.com</p>
<p>هواياتي: القراءة، السفر، الخط العربي</p>
</td>
</tr>
<tr><td colspan=2 class=foot>جميع الحقوق محفوظة &copy; صفحة أحمد بن سالم</td></tr>
</table>
""" % (links(['الرئيسية', 'من أنا', 'أعمالي', 'مقالاتي', 'راسلني']), rows, photo)
    return dict(title='صفحة أحمد الشخصية', css=css, body=body, background=tile, bg='#e0f2f1',
                link='#00695c', vlink='#004d40')


@site(2)
def trading(P, S):
    top = P('top.png', S.banner(760, 130, '#0d47a1', '#1976d2', 'skyline', '#fff59d'))
    icon = P('check.gif', S.icon(16, '#ffffff', '#1565c0', 'check', 2))
    office = P('office.png', S.building(220, 150))
    css = BASE + """
.wrap { border: 1px solid #90a4ae; background: #ffffff; }
.head { background: #0d47a1; }
.brand { color: #ffffff; font-size: 24px; font-weight: bold; padding: 14px 18px; }
.brand small { display: block; font-size: 12px; color: #bbdefb; font-weight: normal; }
.menu td { background: #eceff1; border-left: 1px solid #cfd8dc; text-align: center; padding: 9px; }
.menu a { color: #0d47a1; font-weight: bold; }
.content { padding: 18px; }
.content h2 { color: #0d47a1; font-size: 18px; }
.box { border: 1px solid #cfd8dc; background: #f5f9fc; padding: 12px; }
.box h3 { font-size: 14px; color: #1565c0; }
.prices th { background: #1565c0; color: #ffffff; }
.prices td { border-bottom: 1px solid #e0e0e0; }
.foot { background: #263238; color: #b0bec5; padding: 12px; font-size: 11px; }
"""
    menu = ''.join('<td><a href="#">%s</a></td>' % m for m in ['الرئيسية', 'عن الشركة', 'منتجاتنا', 'الوكالات', 'فروعنا', 'اتصل بنا'])
    services = [('استيراد وتصدير', 'نستورد المواد الغذائية ومواد البناء من أكثر من عشرين دولة.'),
                ('تخزين ونقل', 'مستودعات مبردة وأسطول نقل يغطي جميع مناطق المملكة.'),
                ('توزيع بالجملة', 'شبكة من الموزعين تصل إلى أكثر من ألفي متجر.')]
    cells = ''.join('<td class=box valign=top width="33%%"><h3><img src="%s" width=16 height=16> %s</h3><p>%s</p></td>' % (icon, t, d) for t, d in services)
    body = """
<table class=wrap align=center width=760 cellspacing=0 cellpadding=0>
<tr><td class=head><table width="100%%" cellspacing=0 cellpadding=0><tr>
<td class=brand>شركة الريان للتجارة<small>للاستيراد والتصدير والتوزيع منذ 1985</small></td>
</tr></table></td></tr>
<tr><td><img src="%s" width=760 height=130></td></tr>
<tr><td><table class=menu width="100%%" cellspacing=0><tr>%s</tr></table></td></tr>
<tr><td class=content>
<table width="100%%" cellspacing=0 cellpadding=0><tr>
<td valign=top><h2>من نحن</h2>
<p>شركة الريان للتجارة شركة سعودية تعمل في استيراد المواد الغذائية ومواد البناء وتوزيعها. بدأنا متجراً صغيراً في جدة، ونعمل اليوم من ستة فروع بفريق يزيد على ثلاثمائة موظف يجمعهم الحرص على الجودة والأمانة.</p></td>
<td width=240 align=left valign=top><img src="%s" width=220 height=150></td>
</tr></table>
<br>
<table width="100%%" cellspacing=8 cellpadding=0><tr>%s</tr></table>
<h2>فروعنا</h2>
%s
</td></tr>
<tr><td class=foot>شركة الريان للتجارة - ص.ب 1234 جدة 21411 - هاتف 012 000 0000 - info@example.com</td></tr>
</table>
""" % (top, menu, office, cells,
       grid([['جدة', 'شارع الملك عبدالعزيز', '012 000 0001'], ['الرياض', 'طريق الملك فهد', '011 000 0002'],
             ['الدمام', 'شارع الأمير محمد', '013 000 0003']], 'prices', ['الفرع', 'العنوان', 'الهاتف']))
    return dict(title='شركة الريان للتجارة', css=css, body=body, bg='#dfe6ea', link='#0d47a1')


@site(3)
def school(P, S):
    logo = P('logo.png', S.books(120, 90, bg='#fff8e1'))
    star = P('star.gif', S.icon(14, '#fffde7', '#f9a825', 'star', 2))
    kids = P('pupils.png', S.kids(230, 150))
    css = BASE + """
.frame { background: #fffde7; border: 3px double #f9a825; }
.head td { background: #f57f17; color: #ffffff; }
.head h1 { font-size: 25px; margin: 0; }
.head p { margin: 4px 0 0 0; color: #fff3c4; }
.links { background: #fbc02d; padding: 7px; text-align: center; }
.links a { color: #4e342e; font-weight: bold; margin: 0 10px; }
.col { padding: 14px; }
.news { background: #ffffff; border: 1px solid #ffe082; padding: 10px; }
.news h3 { color: #e65100; font-size: 14px; }
.news p { border-bottom: 1px dashed #ffe082; padding-bottom: 6px; }
.sched th { background: #f57f17; color: #ffffff; }
.sched td { background: #ffffff; border: 1px solid #ffe082; text-align: center; }
h2 { color: #e65100; font-size: 17px; }
.foot { background: #4e342e; color: #ffe082; text-align: center; padding: 10px; font-size: 11px; }
"""
    news = [('بدء التسجيل للعام الجديد', 'يبدأ تسجيل الطلاب الجدد يوم الأحد القادم في مكتب شؤون الطلاب.'),
            ('الحفل الختامي', 'تدعوكم المدرسة لحضور الحفل الختامي للأنشطة مساء الخميس.'),
            ('مسابقة القراءة', 'فاز فريق الصف الخامس بالمركز الأول في مسابقة القراءة على مستوى المنطقة.')]
    news_html = ''.join('<p><img src="%s" width=14 height=14> <b>%s</b><br>%s</p>' % (star, t, d) for t, d in news)
    body = """
<table class=frame align=center width=760 cellspacing=0 cellpadding=0>
<tr><td><table class=head width="100%%" cellspacing=0 cellpadding=12><tr>
<td width=130><img src="%s" width=120 height=90></td>
<td><h1>مدرسة النور الابتدائية</h1><p>نبني العقول ونغرس القيم</p></td></tr></table></td></tr>
<tr><td class=links>%s</td></tr>
<tr><td><table width="100%%" cellspacing=0 cellpadding=0><tr>
<td class=col valign=top>
<h2>كلمة المدير</h2>
<p><img src="%s" width=230 height=150 align=left hspace=10>أبناءنا الطلاب وأولياء الأمور الكرام، نرحب بكم في موقع مدرستنا. نسعى إلى بيئة تعليمية آمنة ومحفزة، يتعلم فيها الطالب بالتجربة والحوار، ويكتسب مهارات القراءة والتفكير والعمل مع الآخرين. نؤمن أن التعاون بين البيت والمدرسة هو سر النجاح.</p>
<h2>الجدول الأسبوعي للأنشطة</h2>
%s
</td>
<td class=col width=230 valign=top><div class=news><h3>أخبار المدرسة</h3>%s</div></td>
</tr></table></td></tr>
<tr><td class=foot>مدرسة النور الابتدائية - حي الروضة - هاتف 000 0000</td></tr>
</table>
""" % (logo, links(['الرئيسية', 'عن المدرسة', 'الهيئة التعليمية', 'الأنشطة', 'أولياء الأمور', 'اتصل بنا']),
       kids, grid([['الأحد', 'الرسم', 'المكتبة'], ['الثلاثاء', 'الحاسب الآلي', 'كرة القدم'], ['الخميس', 'المسرح', 'الزيارات العلمية']],
                  'sched', ['اليوم', 'الحصة الأولى', 'الحصة الثانية'], 'cellspacing=2 cellpadding=6'), news_html)
    return dict(title='مدرسة النور الابتدائية', css=css, body=body, bg='#fff3c4', link='#e65100', vlink='#bf360c')


@site(4)
def news(P, S):
    lead = P('lead.png', S.banner(340, 200, '#546e7a', '#cfd8dc', 'skyline', '#ffecb3'))
    second = P('field.png', S.landscape(150, 100, ground='#8bc34a'))
    third = P('market.png', S.plate(150, 100, table='#a1887f'))
    css = BASE + """
body { font-family: "Times New Roman", "Noto Naskh Arabic", serif; font-size: 14px; }
.paper { background: #ffffff; }
.dateline { font-size: 11px; color: #616161; border-bottom: 1px solid #212121; padding: 4px 0; }
.mast { text-align: center; padding: 10px 0 6px 0; }
.mast h1 { font-size: 40px; margin: 0; color: #b71c1c; letter-spacing: 2px; }
.sections { border-top: 3px double #212121; border-bottom: 3px double #212121; padding: 6px 0; text-align: center; }
.sections a { color: #212121; font-weight: bold; margin: 0 9px; }
.lead h2 { font-size: 24px; color: #212121; }
.caption { font-size: 11px; color: #757575; }
.col { border-right: 1px solid #bdbdbd; padding: 0 12px; }
.col h3 { font-size: 15px; }
.urgent { background: #b71c1c; color: #ffffff; padding: 6px 10px; font-weight: bold; }
.most td { border-bottom: 1px solid #e0e0e0; font-size: 13px; }
.num { color: #b71c1c; font-size: 20px; font-weight: bold; }
.foot { border-top: 3px double #212121; text-align: center; font-size: 11px; padding: 8px; color: #616161; }
"""
    most = grid([['<span class=num>1</span>', 'ارتفاع أسعار الذهب للأسبوع الثالث'],
                 ['<span class=num>2</span>', 'افتتاح أكبر حديقة عامة في العاصمة'],
                 ['<span class=num>3</span>', 'منتخب الشباب يتأهل إلى النهائي'],
                 ['<span class=num>4</span>', 'نصائح لمواجهة موجة الحر']], 'most', None, 'cellspacing=0 cellpadding=5')
    body = """
<table class=paper align=center width=760 cellspacing=0 cellpadding=10>
<tr><td colspan=3 class=dateline>الأحد 12 شعبان 1446 هـ - العدد 4821</td></tr>
<tr><td colspan=3 class=mast><h1>صحيفة الخبر اليومي</h1></td></tr>
<tr><td colspan=3 class=sections>%s</td></tr>
<tr><td colspan=3 class=urgent>عاجل: افتتاح مطار المدينة الجديد أمام المسافرين صباح الغد</td></tr>
<tr>
<td class=lead valign=top width=350>
<img src="%s" width=340 height=200><div class=caption>جانب من وسط المدينة بعد اكتمال مشروع التطوير</div>
<h2>المدينة تستعد لعشرة أعوام من المشاريع الكبرى</h2>
<p>أعلن مجلس المدينة عن خطة لتطوير وسطها التاريخي تشمل الطرق والحدائق والأسواق القديمة، على أن يبدأ العمل في مطلع العام القادم وتنتهي المرحلة الأولى خلال ثلاثة أعوام.</p>
</td>
<td class=col valign=top>
<img src="%s" width=150 height=100>
<h3>موسم زراعي وافر في الوادي</h3>
<p>توقع المزارعون محصولاً أكبر من العام الماضي بفضل الأمطار.</p>
<img src="%s" width=150 height=100>
<h3>أسواق رمضان تفتح أبوابها</h3>
<p>إقبال كبير على الأسواق الشعبية مع اقتراب الشهر الكريم.</p>
</td>
<td class=col valign=top width=200>
<h3>الأكثر قراءة</h3>
%s
<h3>الطقس</h3>
<p>مشمس نهاراً، والعظمى 34 درجة والصغرى 22.</p>
</td>
</tr>
<tr><td colspan=3 class=foot>صحيفة الخبر اليومي - رئيس التحرير: عبدالله الكاتب - جميع الحقوق محفوظة</td></tr>
</table>
""" % (links(['الرئيسية', 'محليات', 'العالم', 'اقتصاد', 'رياضة', 'ثقافة', 'رأي']), lead, second, third, most)
    return dict(title='صحيفة الخبر اليومي', css=css, body=body, bg='#eeeeee', link='#212121', vlink='#424242')


@site(5)
def mosque(P, S):
    top = P('mosque.png', S.mosque(760, 200))
    tile = P('pattern.gif', S.tile(32, '#0b3a5c', '#0e4670', 'star8'))
    moon = P('moon.gif', S.icon(18, '#fdf6e3', '#c89b3c', 'crescent', 2))
    css = BASE + """
.holder { background: #fdf6e3; border: 2px solid #c89b3c; }
.title { background: #0b3a5c; color: #f4e4bc; text-align: center; padding: 14px; }
.title h1 { font-size: 28px; margin: 0; }
.nav { background: #c89b3c; text-align: center; padding: 7px; }
.nav a { color: #0b3a5c; font-weight: bold; margin: 0 12px; }
.inner { padding: 18px; }
h2 { color: #0b3a5c; font-size: 18px; }
.verse { font-family: Amiri, "Traditional Arabic", serif; font-size: 20px; color: #7b5a17; text-align: center; border-top: 1px solid #c89b3c; border-bottom: 1px solid #c89b3c; padding: 10px; }
.times th { background: #0b3a5c; color: #f4e4bc; }
.times td { text-align: center; background: #ffffff; border: 1px solid #e8d5a6; font-size: 15px; }
.lessons p { border-right: 3px solid #c89b3c; padding-right: 8px; }
.foot { background: #0b3a5c; color: #e8d5a6; text-align: center; padding: 10px; font-size: 11px; }
"""
    times = grid([['4:52', '12:08', '3:31', '6:04', '7:24']], 'times',
                 ['الفجر', 'الظهر', 'العصر', 'المغرب', 'العشاء'], 'cellspacing=3 cellpadding=7')
    lessons = ''.join('<p><img src="%s" width=18 height=18> <b>%s</b><br>%s</p>' % (moon, t, d) for t, d in [
        ('درس التفسير', 'بعد صلاة المغرب يوم الأحد، مع الشيخ عبدالرحمن.'),
        ('حلقات تحفيظ القرآن للأطفال', 'يومياً بعد صلاة العصر عدا الجمعة.'),
        ('محاضرة الأسرة', 'بعد صلاة العشاء يوم الأربعاء في القاعة الكبرى.')])
    body = """
<table class=holder align=center width=760 cellspacing=0 cellpadding=0>
<tr><td class=title><h1>جامع الهدى</h1>بيت من بيوت الله، مفتوح للمصلين والزائرين</td></tr>
<tr><td><img src="%s" width=760 height=200></td></tr>
<tr><td class=nav>%s</td></tr>
<tr><td class=inner>
<p class=verse>إِنَّمَا يَعْمُرُ مَسَاجِدَ اللَّهِ مَنْ آمَنَ بِاللَّهِ وَالْيَوْمِ الْآخِرِ</p>
<h2>مواقيت الصلاة اليوم</h2>
%s
<br>
<table width="100%%" cellspacing=0 cellpadding=0><tr>
<td valign=top width="50%%" class=lessons><h2>الدروس والحلقات</h2>%s</td>
<td valign=top style="padding-right:20px"><h2>عن الجامع</h2>
<p>تأسس جامع الهدى عام 1402 هـ، ويتسع لألفي مصل، وفيه مصلى للنساء ومكتبة عامة وقاعة للمحاضرات. يشرف عليه فريق من المتطوعين من أهل الحي.</p>
<p>للتبرع لصيانة الجامع وخدماته يرجى التواصل مع إدارة الجامع.</p></td>
</tr></table>
</td></tr>
<tr><td class=foot>جامع الهدى - حي السلام - للتواصل: 000 0000</td></tr>
</table>
""" % (top, links(['الرئيسية', 'مواقيت الصلاة', 'الدروس', 'المكتبة', 'التبرعات', 'اتصل بنا']), times, lessons)
    return dict(title='جامع الهدى', css=css, body=body, background=tile, bg='#0b3a5c', link='#0b3a5c', vlink='#7b5a17')


@site(6)
def restaurant(P, S):
    dish = P('dish.png', S.plate(300, 200))
    side = P('tea.png', S.cup(140, 120, bg='#efe3d0', drink='#a0522d'))
    leaf = P('leaf.gif', S.icon(16, '#3e2723', '#c0a062', 'leaf', 2))
    line = P('line.gif', S.divider(200, 12, '#c0a062', '#3e2723'))
    css = BASE + """
.card { background: #3e2723; color: #efe3d0; border: 6px double #c0a062; }
.card h1 { font-family: Amiri, "Traditional Arabic", serif; font-size: 38px; color: #c0a062; margin: 0; }
.center { text-align: center; }
.nav a { color: #efe3d0; margin: 0 10px; }
.menu td { border-bottom: 1px dotted #8d6e63; color: #efe3d0; }
.menu .price { color: #c0a062; font-weight: bold; text-align: left; }
h2 { color: #c0a062; font-size: 20px; text-align: center; }
.note { background: #4e342e; padding: 12px; }
.small { font-size: 11px; color: #bcaaa4; }
"""
    def menu(items):
        return grid([['<b>%s</b><br><span class=small>%s</span>' % (n, d), '<span class=price>%s</span>' % p]
                     for n, d, p in items], 'menu', None, 'cellspacing=0 cellpadding=7')
    body = """
<br>
<table class=card align=center width=720 cellspacing=0 cellpadding=16>
<tr><td colspan=2 class=center><img src="%s" width=16 height=16> <h1>مطعم بيت الجدة</h1>
<p>أطباق البيت كما عرفناها: طبخ هادئ ومكونات من السوق كل صباح</p>
<div class=nav>%s</div><img src="%s" width=200 height=12></td></tr>
<tr>
<td valign=top width="50%%"><h2>الأطباق الرئيسية</h2>%s</td>
<td valign=top><h2>المقبلات والحلويات</h2>%s</td>
</tr>
<tr>
<td class=center><img src="%s" width=300 height=200></td>
<td valign=top class=note><table cellspacing=0 cellpadding=0><tr><td valign=top><h2>احجز طاولتك</h2>
<p>نستقبلكم يومياً من الظهر حتى منتصف الليل.<br>للحجز والطلبات الخارجية: 000 0000</p>
<p class=small>شارع الصناعة - قرب دوار الساعة</p></td>
<td valign=top><img src="%s" width=140 height=120></td></tr></table></td>
</tr>
</table>
<br>
""" % (leaf, links(['قائمة الطعام', 'الحجز', 'المناسبات', 'موقعنا'], ' | '), line,
       menu([('كبسة لحم', 'أرز بسمتي ولحم بلدي مع الدقوس', '45 ريال'), ('مندي دجاج', 'مطهو في التنور على الطريقة اليمنية', '35 ريال'),
             ('سمك مشوي', 'هامور طازج مع أرز الصيادية', '60 ريال'), ('ملوخية', 'بالأرانب أو الدجاج مع الأرز', '30 ريال')]),
       menu([('حمص وفتوش', 'طبقان مع خبز التنور', '15 ريال'), ('كبة مقلية', 'ست قطع مع اللبن', '18 ريال'),
             ('أم علي', 'بالمكسرات والقشطة', '16 ريال'), ('كنافة نابلسية', 'بالجبن وماء الورد', '20 ريال')]),
       dish, side)
    return dict(title='مطعم بيت الجدة', css=css, body=body, bg='#2b1b17', text='#efe3d0', link='#c0a062', vlink='#a1887f')


@site(7)
def travel(P, S):
    hero = P('sea.png', S.banner(760, 180, '#4fc3f7', '#0288d1', 'waves', '#e1f5fe'))
    dunes = P('desert.png', S.desert(170, 110))
    hills = P('mountains.png', S.landscape(170, 110))
    city = P('city.png', S.banner(170, 110, '#ffb74d', '#ff7043', 'skyline', '#fff3e0'))
    plane = P('arrow.gif', S.icon(12, '#ffffff', '#0288d1', 'arrow', 2))
    css = BASE + """
.page { background: #ffffff; }
.bar { background: #ffffff; border-bottom: 3px solid #ff7043; padding: 12px 16px; }
.bar h1 { color: #0277bd; font-size: 24px; margin: 0; }
.bar span { color: #ff7043; }
.bar a { color: #0277bd; margin-right: 14px; font-weight: bold; }
.offer { text-align: center; padding: 14px; }
.offer h3 { color: #0277bd; font-size: 15px; margin-top: 8px; }
.offer .price { background: #ff7043; color: #ffffff; padding: 3px 10px; font-weight: bold; }
.offer img { border: 4px solid #e1f5fe; }
h2 { color: #ff7043; font-size: 18px; }
.plans th { background: #0277bd; color: #ffffff; }
.plans td { border-bottom: 1px solid #e1f5fe; }
.why { background: #e1f5fe; padding: 14px; }
.foot { background: #01579b; color: #b3e5fc; text-align: center; padding: 12px; font-size: 11px; }
"""
    offers = [(dunes, 'رحلة الصحراء والواحات', '4 أيام', '1200'), (hills, 'جبال الأطلس', '7 أيام', '3400'),
              (city, 'عطلة في إسطنبول', '5 أيام', '2800')]
    cells = ''.join('<td class=offer valign=top><img src="%s" width=170 height=110><h3>%s</h3><p>%s - <span class=price>%s ريال</span></p></td>'
                    % o for o in offers)
    why = ''.join('<p><img src="%s" width=12 height=12> %s</p>' % (plane, t) for t in [
        'حجز الطيران والفنادق في مكان واحد', 'مرشدون يتحدثون العربية في كل رحلة', 'تأمين سفر شامل مع كل باقة'])
    body = """
<table class=page align=center width=760 cellspacing=0 cellpadding=0>
<tr><td class=bar><table width="100%%" cellspacing=0 cellpadding=0><tr>
<td><h1>سفريات <span>الأفق</span></h1></td><td align=left>%s</td></tr></table></td></tr>
<tr><td><img src="%s" width=760 height=180></td></tr>
<tr><td style="padding:14px"><h2>عروض هذا الموسم</h2>
<table width="100%%" cellspacing=0 cellpadding=0><tr>%s</tr></table>
<table width="100%%" cellspacing=0 cellpadding=0><tr>
<td valign=top><h2>مواعيد الرحلات القادمة</h2>%s</td>
<td valign=top width=230 style="padding-right:16px"><div class=why><h2>لماذا الأفق؟</h2>%s</div></td>
</tr></table>
</td></tr>
<tr><td class=foot>سفريات الأفق - ترخيص سياحي رقم 00000 - للحجز: 000 0000</td></tr>
</table>
""" % (links(['الرئيسية', 'الوجهات', 'العروض', 'التأشيرات', 'اتصل بنا']), hero, cells,
       grid([['الصحراء والواحات', '3 رمضان', 'متاح'], ['جبال الأطلس', '15 رمضان', 'آخر 4 مقاعد'], ['إسطنبول', '2 شوال', 'متاح']],
            'plans', ['الرحلة', 'موعد المغادرة', 'المقاعد']), why)
    return dict(title='سفريات الأفق', css=css, body=body, bg='#e1f5fe', link='#0277bd', vlink='#01579b')


@site(8)
def blog(P, S):
    head = P('header.png', S.abstract(600, 110, ('#7b1fa2', '#ce93d8', '#f3e5f5')))
    pic = P('post.png', S.cup(240, 160, bg='#f3e5f5', drink='#6d4c41'))
    me = P('author.png', S.avatar(80, 80, bg='#e1bee7', shirt='#6a1b9a', scarf='#8e24aa'))
    css = BASE + """
body { font-size: 14px; }
.blog { background: #ffffff; }
.title { padding: 0; }
.name { background: #4a148c; color: #ffffff; padding: 10px 16px; font-size: 13px; }
.name b { font-size: 20px; }
.post { padding: 18px; }
.post h2 { color: #4a148c; font-size: 21px; }
.meta { color: #9e9e9e; font-size: 11px; margin-bottom: 10px; }
.post hr { border: 0; border-top: 1px solid #e1bee7; }
.more { color: #8e24aa; font-weight: bold; }
.side { background: #faf5fb; padding: 14px; border-right: 1px solid #f3e5f5; }
.side h3 { color: #6a1b9a; font-size: 14px; border-bottom: 2px solid #e1bee7; padding-bottom: 4px; }
.side a { color: #4a148c; }
.tags a { background: #f3e5f5; padding: 2px 6px; margin: 2px; font-size: 11px; }
.foot { background: #4a148c; color: #e1bee7; text-align: center; padding: 10px; font-size: 11px; }
"""
    body = """
<table class=blog align=center width=780 cellspacing=0 cellpadding=0>
<tr><td colspan=2 class=title><img src="%s" width=600 height=110 style="width:100%%;height:110px"></td></tr>
<tr><td colspan=2 class=name><b>دفتر سارة</b> &nbsp; خواطر في الطبخ والكتب والحياة اليومية</td></tr>
<tr>
<td class=post valign=top>
<h2>قهوة الصباح وكتاب جديد</h2>
<div class=meta>نشرت يوم الجمعة 10 شعبان - في تصنيف: كتب - 12 تعليقاً</div>
<p><img src="%s" width=240 height=160 align=left hspace=12>في كل صباح جمعة أجلس مع فنجان القهوة قرب النافذة وأبدأ كتاباً جديداً. هذا الأسبوع اخترت رواية عن مدينة ساحلية صغيرة، وأحببت كيف يصف الكاتب الأسواق والبيوت القديمة وأصوات الباعة.</p>
<p>سأكتب لكم رأيي الكامل عندما أنهيها، وأخبروني في التعليقات: ما الكتاب الذي تقرؤونه الآن؟</p>
<p class=more><a href="#">أكمل القراءة...</a></p>
<hr>
<h2>خبز البيت في ثلاث خطوات</h2>
<div class=meta>نشرت يوم الاثنين 6 شعبان - في تصنيف: مطبخ - 8 تعليقات</div>
<p>وصفة بسيطة لخبز طري يصلح للفطور والعشاء، لا تحتاج إلا إلى الدقيق والخميرة والماء وقليل من الصبر.</p>
<p class=more><a href="#">أكمل القراءة...</a></p>
</td>
<td class=side width=210 valign=top>
<p align=center><img src="%s" width=80 height=80><br><b>سارة</b><br>أكتب هنا منذ 2015</p>
<h3>التصنيفات</h3>
<p>%s</p>
<h3>الأرشيف</h3>
<p>%s</p>
<h3>الوسوم</h3>
<p class=tags>%s</p>
</td>
</tr>
<tr><td colspan=2 class=foot>دفتر سارة &copy; كل ما في المدونة من كتابتي إلا ما ذكر مصدره</td></tr>
</table>
""" % (head, pic, me, links(['كتب', 'مطبخ', 'سفر', 'خواطر'], '<br>'), links(['شعبان 1446', 'رجب 1446', 'جمادى الآخرة 1446'], '<br>'),
       links(['قهوة', 'روايات', 'خبز', 'حلويات', 'رحلات', 'صباح'], ' '))
    return dict(title='دفتر سارة', css=css, body=body, bg='#ede7f6', link='#4a148c', vlink='#6a1b9a')


@site(9)
def dental(P, S):
    logo = P('tooth.png', S.tooth(90, 90))
    hero = P('clinic.png', S.medical(300, 180, bg='#e3f2fd', accent='#1e88e5'))
    ok = P('ok.gif', S.icon(16, '#ffffff', '#43a047', 'check', 2))
    phone = P('phone.gif', S.icon(20, '#1e88e5', '#ffffff', 'phone', 2))
    css = BASE + """
.box { background: #ffffff; border-top: 5px solid #1e88e5; }
.head h1 { color: #1565c0; font-size: 24px; margin: 0; }
.head p { color: #607d8b; margin: 0; }
.call { background: #1e88e5; color: #ffffff; padding: 8px 14px; font-weight: bold; }
.nav { background: #e3f2fd; padding: 8px; }
.nav a { color: #1565c0; margin: 0 10px; font-weight: bold; }
.intro { padding: 16px; }
.intro h2 { color: #1565c0; font-size: 22px; }
.intro p { color: #455a64; }
.serv td { border: 1px solid #bbdefb; padding: 10px; background: #f7fbff; }
.serv b { color: #1565c0; }
.hours th { background: #1565c0; color: #ffffff; }
.hours td { border-bottom: 1px solid #e3f2fd; }
h3 { color: #1565c0; font-size: 16px; }
.foot { background: #0d47a1; color: #bbdefb; text-align: center; padding: 10px; font-size: 11px; }
"""
    services = [('تنظيف وتلميع', 'جلسة كاملة لإزالة الجير والتصبغات'), ('تقويم الأسنان', 'تقويم معدني وشفاف للكبار والصغار'),
                ('زراعة الأسنان', 'زراعة فورية بأيدي أطباء مختصين'), ('أسنان الأطفال', 'عيادة خاصة بألوان وألعاب')]
    cells = '<tr>' + ''.join('<td width="50%%"><img src="%s" width=16 height=16> <b>%s</b><br>%s</td>' % (ok, t, d) +
                             ('</tr><tr>' if i == 1 else '') for i, (t, d) in enumerate(services)) + '</tr>'
    body = """
<table class=box align=center width=760 cellspacing=0 cellpadding=0>
<tr><td><table class=head width="100%%" cellspacing=0 cellpadding=12><tr>
<td width=100><img src="%s" width=90 height=90></td>
<td><h1>عيادة الابتسامة لطب الأسنان</h1><p>د. منى العلي - استشارية طب وتجميل الأسنان</p></td>
<td align=left><span class=call><img src="%s" width=20 height=20 align=absmiddle> 000 0000</span></td>
</tr></table></td></tr>
<tr><td class=nav>%s</td></tr>
<tr><td><table width="100%%" cellspacing=0 cellpadding=0><tr>
<td class=intro valign=top><h2>ابتسامة صحية تبدأ من هنا</h2>
<p>نستقبلكم في عيادة حديثة مجهزة بأحدث الأجهزة، ونحرص على أن تكون زيارتكم مريحة وخالية من القلق. نشرح لكل مريض حالته وخطة علاجه وتكلفتها قبل البدء.</p></td>
<td width=320 style="padding:12px"><img src="%s" width=300 height=180></td>
</tr></table></td></tr>
<tr><td style="padding:0 16px 16px 16px"><h3>خدماتنا</h3>
<table class=serv width="100%%" cellspacing=6 cellpadding=0>%s</table>
<h3>أوقات العمل</h3>%s</td></tr>
<tr><td class=foot>عيادة الابتسامة - الطابق الثاني، مجمع الصحة الطبي - يسعدنا اتصالكم</td></tr>
</table>
""" % (logo, phone, links(['الرئيسية', 'خدماتنا', 'الأطباء', 'حجز موعد', 'نصائح', 'اتصل بنا']), hero, cells,
       grid([['السبت - الأربعاء', '9 صباحاً - 1 ظهراً', '4 - 10 مساءً'], ['الخميس', '9 صباحاً - 1 ظهراً', 'مغلق'], ['الجمعة', 'مغلق', 'مغلق']],
            'hours', ['الأيام', 'الفترة الصباحية', 'الفترة المسائية']))
    return dict(title='عيادة الابتسامة لطب الأسنان', css=css, body=body, bg='#eceff1', link='#1565c0', vlink='#0d47a1')


@site(10)
def club(P, S):
    hero = P('stadium.png', S.ball(360, 200))
    stripes = P('stripes.gif', S.tile(20, '#1b5e20', '#1f6b24', 'diagonal'))
    bullet = P('dot.gif', S.icon(10, '#ffffff', '#fdd835', 'dot', 2))
    css = BASE + """
.club { background: #ffffff; }
.top { background: #1b5e20; color: #ffffff; padding: 12px 16px; }
.top h1 { font-size: 28px; margin: 0; color: #fdd835; }
.nav { background: #fdd835; padding: 8px 16px; }
.nav a { color: #1b5e20; font-weight: bold; margin-left: 16px; }
.match { background: #2e7d32; color: #ffffff; text-align: center; padding: 14px; }
.match .score { font-size: 34px; font-weight: bold; color: #fdd835; }
.match td { color: #ffffff; font-size: 16px; }
h2 { color: #1b5e20; font-size: 18px; border-right: 5px solid #fdd835; padding-right: 8px; }
.table th { background: #1b5e20; color: #ffffff; }
.table td { border-bottom: 1px solid #e8f5e9; text-align: center; }
.table .us td { background: #fff9c4; font-weight: bold; }
.foot { background: #1b5e20; color: #c8e6c9; text-align: center; padding: 10px; font-size: 11px; }
"""
    standings = """<table class=table width="100%" cellspacing=0 cellpadding=6>
<tr><th>المركز</th><th>الفريق</th><th>لعب</th><th>النقاط</th></tr>
<tr><td>1</td><td>الشروق</td><td>18</td><td>41</td></tr>
<tr class=us><td>2</td><td>نادي الوادي</td><td>18</td><td>38</td></tr>
<tr><td>3</td><td>الاتحاد</td><td>18</td><td>33</td></tr>
<tr><td>4</td><td>النجمة</td><td>18</td><td>30</td></tr>
</table>"""
    news = ''.join('<p><img src="%s" width=10 height=10> %s</p>' % (bullet, t) for t in [
        'فتح باب التسجيل في أكاديمية الناشئين للأعمار من 8 إلى 14 سنة.', 'النادي يجدد عقد المدرب لموسمين قادمين.',
        'تخفيضات على تذاكر الموسم لأعضاء النادي.'])
    body = """
<table class=club align=center width=760 cellspacing=0 cellpadding=0>
<tr><td colspan=2 class=top><h1>نادي الوادي الرياضي</h1>كرة القدم - السباحة - ألعاب القوى</td></tr>
<tr><td colspan=2 class=nav>%s</td></tr>
<tr><td colspan=2 class=match><table align=center cellspacing=0 cellpadding=6><tr>
<td>نادي الوادي</td><td class=score>3 - 1</td><td>النجمة</td></tr></table>
آخر مباراة: الجولة الثامنة عشرة من الدوري</td></tr>
<tr>
<td valign=top style="padding:14px"><h2>ترتيب الدوري</h2>%s<h2>أخبار النادي</h2>%s</td>
<td valign=top width=370 style="padding:14px"><img src="%s" width=360 height=200>
<h2>المباراة القادمة</h2><p>نادي الوادي ضد الشروق، الجمعة الساعة التاسعة مساءً على ملعب المدينة. التذاكر متوفرة في مقر النادي.</p></td>
</tr>
<tr><td colspan=2 class=foot>نادي الوادي الرياضي - تأسس عام 1975</td></tr>
</table>
""" % (links(['الرئيسية', 'الفريق الأول', 'الناشئون', 'المباريات', 'العضوية', 'المتجر']), standings, news, hero)
    return dict(title='نادي الوادي الرياضي', css=css, body=body, background=stripes, bg='#1b5e20', link='#1b5e20', vlink='#33691e')


@site(11)
def kindergarten(P, S):
    hero = P('garden.png', S.kids(360, 190))
    balloon = P('heart.gif', S.icon(18, '#fff8e1', '#ec407a', 'heart', 2))
    tile = P('checks.gif', S.tile(30, '#fff3e0', '#ffe8cc', 'checker'))
    cakepic = P('cake.png', S.cake(150, 130))
    css = BASE + """
body { font-size: 14px; }
.page { background: #fff8e1; border: 4px dashed #ffb74d; }
h1 { color: #ef6c00; font-size: 32px; text-align: center; margin: 6px 0; }
.sub { text-align: center; color: #8d6e63; }
.nav { text-align: center; padding: 8px; }
.nav a { background: #4fc3f7; color: #ffffff; padding: 5px 12px; margin: 3px; font-weight: bold; }
.nav a.pink { background: #ec407a; }
.nav a.green { background: #66bb6a; }
.card { background: #ffffff; border: 2px solid #ffe0b2; padding: 10px; text-align: center; }
.card h3 { font-size: 15px; }
.c1 h3 { color: #0288d1; } .c2 h3 { color: #d81b60; } .c3 h3 { color: #388e3c; }
h2 { color: #ef6c00; font-size: 19px; }
.day td { background: #ffffff; border: 1px solid #ffe0b2; }
.foot { text-align: center; color: #8d6e63; font-size: 11px; padding: 10px; }
"""
    body = """
<table class=page align=center width=740 cellspacing=0 cellpadding=14>
<tr><td colspan=3><h1><img src="%s" width=18 height=18> روضة البراعم <img src="%s" width=18 height=18></h1>
<p class=sub>نلعب ونتعلم ونكبر معاً - للأطفال من سن الثالثة إلى السادسة</p>
<div class=nav><a href="#">الرئيسية</a><a class=pink href="#">برنامجنا</a><a class=green href="#">المعلمات</a><a href="#">الصور</a><a class=pink href="#">التسجيل</a></div></td></tr>
<tr><td colspan=3 align=center><img src="%s" width=360 height=190></td></tr>
<tr>
<td class="card c1" valign=top width="33%%"><h3>نتعلم الحروف</h3><p>الحروف العربية والأرقام بالأغاني والبطاقات الملونة.</p></td>
<td class="card c2" valign=top width="33%%"><h3>نرسم ونلون</h3><p>ركن للفنون فيه الألوان والصلصال والقص واللصق.</p></td>
<td class="card c3" valign=top><h3>نلعب في الحديقة</h3><p>ألعاب آمنة في الهواء الطلق كل يوم بعد الفطور.</p></td>
</tr>
<tr><td colspan=2 valign=top><h2>يوم في الروضة</h2>%s</td>
<td align=center valign=top><img src="%s" width=150 height=130><p>نحتفل بأعياد ميلاد أطفالنا كل شهر</p></td></tr>
<tr><td colspan=3 class=foot>روضة البراعم - حي الزهور - للتسجيل: 000 0000</td></tr>
</table>
""" % (balloon, balloon, hero, grid([['7:30', 'الاستقبال واللعب الحر'], ['8:30', 'الحلقة الصباحية والأناشيد'], ['9:30', 'الفطور'],
                                     ['10:00', 'الأركان التعليمية'], ['11:30', 'الحديقة ثم الانصراف']], 'day', None, 'cellspacing=2 cellpadding=6'),
       cakepic)
    return dict(title='روضة البراعم', css=css, body=body, background=tile, bg='#fff3e0', link='#0288d1', vlink='#d81b60')


@site(12)
def garage(P, S):
    hero = P('car.png', S.car(320, 190, bg='#cfd8dc', body='#f57c00'))
    toolspic = P('tools.png', S.tools(160, 120))
    bar = P('bar.gif', S.strip(8, 34, '#ff9800', '#e65100'))
    tick = P('tick.gif', S.icon(14, '#263238', '#ff9800', 'square', 2))
    css = BASE + """
.shop { background: #263238; color: #eceff1; }
.brand { padding: 14px 16px; }
.brand h1 { color: #ff9800; font-size: 28px; margin: 0; }
.brand p { color: #b0bec5; margin: 0; }
.nav { padding: 8px 14px; }
.nav a { color: #ffffff; font-weight: bold; margin-left: 18px; }
.hero { background: #37474f; padding: 18px; }
.hero h2 { color: #ffffff; font-size: 24px; }
.hero p { color: #cfd8dc; }
.btn { background: #ff9800; color: #263238; padding: 6px 14px; font-weight: bold; }
.light { background: #eceff1; color: #263238; padding: 16px; }
.light h2 { color: #e65100; font-size: 18px; }
.price th { background: #455a64; color: #ffffff; }
.price td { background: #ffffff; border-bottom: 1px solid #cfd8dc; }
.list p { color: #eceff1; }
.foot { background: #1c262b; color: #90a4ae; text-align: center; padding: 10px; font-size: 11px; }
"""
    items = ''.join('<p><img src="%s" width=14 height=14> %s</p>' % (tick, t) for t in
                    ['فحص كمبيوتر شامل', 'صيانة المحركات وناقل الحركة', 'الفرامل والتعليق', 'كهرباء وتكييف السيارات'])
    body = """
<table class=shop align=center width=760 cellspacing=0 cellpadding=0>
<tr><td class=brand><h1>ورشة السرعة لصيانة السيارات</h1><p>خبرة عشرين عاماً في صيانة جميع أنواع السيارات</p></td></tr>
<tr><td class=nav background="%s">%s</td></tr>
<tr><td class=hero><table width="100%%" cellspacing=0 cellpadding=0><tr>
<td valign=top><h2>سيارتك بين أيد أمينة</h2>
<p>نفحص سيارتك ونخبرك بالعطل وتكلفة الإصلاح قبل أن نبدأ، ونعطيك ضماناً مكتوباً على كل عمل.</p>
<p><span class=btn>احجز موعد الصيانة</span></p>
<div class=list>%s</div></td>
<td width=330 align=left><img src="%s" width=320 height=190></td></tr></table></td></tr>
<tr><td class=light><table width="100%%" cellspacing=0 cellpadding=0><tr>
<td valign=top><h2>أسعار الخدمات الأساسية</h2>%s</td>
<td width=180 align=left valign=top><img src="%s" width=160 height=120></td></tr></table></td></tr>
<tr><td class=foot>ورشة السرعة - المنطقة الصناعية، شارع 12 - من السبت إلى الخميس، 8 صباحاً - 8 مساءً</td></tr>
</table>
""" % (bar, links(['الرئيسية', 'خدماتنا', 'الأسعار', 'قطع الغيار', 'اتصل بنا']), items, hero,
       grid([['تغيير الزيت والفلتر', '120 ريال'], ['فحص كمبيوتر', '80 ريال'], ['ترصيص وميزان', '100 ريال'], ['تعبئة غاز المكيف', '150 ريال']],
            'price', ['الخدمة', 'السعر']), toolspic)
    return dict(title='ورشة السرعة لصيانة السيارات', css=css, body=body, bg='#1c262b', text='#eceff1', link='#ff9800', vlink='#ffb74d')


# ------------------------------------------------------------------ new release, 13 to 25

def band(cls, inner, width=760):
    return '<table class=%s width="100%%" cellspacing=0 cellpadding=0><tr><td>\n' \
           '<table align=center width=%d cellspacing=0 cellpadding=0><tr><td>\n%s\n</td></tr></table>\n' \
           '</td></tr></table>' % (cls, width, inner)


@site(13)
def software(P, S):
    hero = P('screen.png', S.phone(300, 230, bg='#1a237e', body='#0d0d0d', screen_top='#536dfe', screen_bottom='#00e5ff'))
    ic1 = P('fast.gif', S.icon(36, '#ffffff', '#536dfe', 'star', 2))
    ic2 = P('safe.gif', S.icon(36, '#ffffff', '#00bfa5', 'check', 2))
    ic3 = P('help.gif', S.icon(36, '#ffffff', '#ff4081', 'heart', 2))
    css = BASE + """
.top { background: #1a237e; }
.top td { color: #ffffff; }
.logo { font-size: 22px; font-weight: bold; padding: 14px 0; }
.logo span { color: #00e5ff; }
.menu a { color: #c5cae9; margin-right: 18px; }
.hero { background: #1a237e; padding-bottom: 10px; }
.hero h1 { color: #ffffff; font-size: 32px; line-height: 1.4; }
.hero p { color: #c5cae9; font-size: 15px; }
.btn { background: #00e5ff; color: #1a237e; padding: 9px 20px; font-weight: bold; }
.btn2 { border: 1px solid #c5cae9; color: #ffffff; padding: 8px 18px; }
.feat { padding: 26px 0; }
.feat td.f { text-align: center; padding: 10px 16px; }
.feat h3 { color: #1a237e; font-size: 16px; }
.feat p { color: #546e7a; }
.plans { background: #f4f6fb; padding: 24px 0; }
.plans h2 { text-align: center; color: #1a237e; font-size: 22px; }
.plan { background: #ffffff; border: 1px solid #e0e4f2; text-align: center; padding: 16px; }
.plan b { font-size: 26px; color: #536dfe; }
.plan.best { border: 2px solid #536dfe; }
.foot { background: #0d1442; color: #7986cb; font-size: 11px; padding: 14px 0; }
"""
    feats = ''.join('<td class=f valign=top width="33%%"><img src="%s" width=36 height=36><h3>%s</h3><p>%s</p></td>' % f for f in [
        (ic1, 'سريع وخفيف', 'يعمل على الأجهزة القديمة والحديثة دون بطء.'),
        (ic2, 'بياناتك في أمان', 'نسخ احتياطي يومي وتشفير لكل ملفاتك.'),
        (ic3, 'دعم بالعربية', 'فريقنا يرد على أسئلتك خلال ساعات.')])
    plans = ''.join('<td width="33%%" valign=top><div class="plan%s"><h3>%s</h3><b>%s</b><p>%s</p></div></td>' % p for p in [
        ('', 'الأساسية', 'مجاناً', 'مستخدم واحد<br>فواتير غير محدودة'),
        (' best', 'المتقدمة', '49 ريال', 'خمسة مستخدمين<br>تقارير شهرية'),
        ('', 'الشركات', '199 ريال', 'مستخدمون بلا حد<br>مدير حساب خاص')])
    body = '\n'.join([
        band('top', '<table width="100%%" cellspacing=0 cellpadding=0><tr><td class=logo>دفتر<span>.</span>حساب</td>'
                    '<td align=left class=menu>%s</td></tr></table>' % links(['المزايا', 'الأسعار', 'الأسئلة', 'المدونة', 'دخول'])),
        band('hero', '<table width="100%%" cellspacing=0 cellpadding=0><tr><td valign=middle>'
                     '<h1>حساباتك كلها في مكان واحد</h1><p>برنامج محاسبة بسيط للمحلات والشركات الصغيرة: الفواتير والمصروفات والمخزون، من الحاسوب أو الجوال.</p>'
                     '<p><br><span class=btn>جربه مجاناً</span> &nbsp; <span class=btn2>شاهد العرض</span></p></td>'
                     '<td width=310 align=left><img src="%s" width=300 height=230></td></tr></table>' % hero),
        band('feat', '<table width="100%%" cellspacing=0 cellpadding=0><tr>%s</tr></table>' % feats),
        band('plans', '<h2>اختر الباقة المناسبة</h2><table width="100%%" cellspacing=12 cellpadding=0><tr>%s</tr></table>' % plans),
        band('foot', '&copy; دفتر حساب - برنامج سحابي للمحاسبة - الرياض'),
    ])
    return dict(title='دفتر حساب - برنامج المحاسبة', css=css, body=body, link='#536dfe', vlink='#3949ab')


@site(14)
def store(P, S):
    top = P('top.png', S.banner(760, 150, '#ff7043', '#ffab91', 'circles', '#fff3e0'))
    products = [('watch.png', S.watch(160, 140), 'ساعة جلدية كلاسيكية', '249'),
                ('bag.png', S.bag(160, 140), 'حقيبة تسوق قماشية', '59'),
                ('gift.png', S.gift(160, 140), 'صندوق هدايا مشكل', '120'),
                ('mug.png', S.cup(160, 140, bg='#e3f2fd', cup_colour='#ffffff', drink='#795548'), 'فنجان قهوة خزفي', '35')]
    cart = P('cart.gif', S.icon(18, '#263238', '#ffffff', 'square', 2))
    css = BASE + """
.head { background: #263238; }
.head td { color: #ffffff; padding: 10px 0; }
.shopname { font-size: 22px; font-weight: bold; color: #ffab91; }
.search { background: #ffffff; color: #9e9e9e; padding: 6px 60px 6px 10px; }
.cats { background: #ffffff; border-bottom: 1px solid #e0e0e0; }
.cats a { color: #37474f; margin-left: 18px; line-height: 38px; font-weight: bold; }
.promo h2 { color: #ffffff; font-size: 30px; }
.body { background: #f5f5f5; padding: 18px 0; }
.body h2 { color: #263238; font-size: 19px; }
.item { background: #ffffff; border: 1px solid #eeeeee; text-align: center; padding: 10px; }
.item p { margin: 6px 0; color: #455a64; }
.price { color: #e64a19; font-size: 17px; font-weight: bold; }
.buy { background: #ff7043; color: #ffffff; padding: 4px 14px; }
.perks td { text-align: center; color: #37474f; font-weight: bold; padding: 14px; background: #ffffff; }
.foot { background: #263238; color: #90a4ae; font-size: 11px; padding: 14px 0; }
"""
    items = ''.join('<td class=item valign=top width="25%%"><img src="%s" width=160 height=140><p>%s</p><p class=price>%s ريال</p><span class=buy>أضف إلى السلة</span></td>'
                    % (P(n, c), t, p) for n, c, t, p in products)
    body = '\n'.join([
        band('head', '<table width="100%%" cellspacing=0 cellpadding=0><tr><td class=shopname>متجر سلة الخير</td>'
                     '<td><span class=search>ابحث عن منتج...</span></td><td align=left><img src="%s" width=18 height=18 align=absmiddle> السلة (0)</td></tr></table>' % cart),
        band('cats', links(['وصل حديثاً', 'الساعات', 'الحقائب', 'الهدايا', 'المنزل', 'العروض'])),
        band('promo', '<table width="100%%" cellspacing=0 cellpadding=0 background="%s" height=150><tr><td style="padding:20px">'
                      '<h2>تخفيضات الصيف حتى 40%%</h2><p style="color:#ffffff">على الحقائب والهدايا لمدة أسبوع واحد فقط</p></td></tr></table>' % top),
        band('body', '<h2>الأكثر مبيعاً</h2><table width="100%%" cellspacing=10 cellpadding=0><tr>%s</tr></table>'
                     '<table class=perks width="100%%" cellspacing=10 cellpadding=0><tr><td>شحن مجاني فوق 200 ريال</td><td>الدفع عند الاستلام</td><td>استرجاع خلال 14 يوماً</td></tr></table>' % items),
        band('foot', 'متجر سلة الخير - سجل تجاري 0000000 - خدمة العملاء: 9200 00000'),
    ])
    return dict(title='متجر سلة الخير', css=css, body=body, link='#e64a19', vlink='#bf360c')


@site(15)
def photographer(P, S):
    shots = [('p1.png', S.landscape(230, 160)), ('p2.png', S.desert(230, 160)), ('p3.png', S.mosque(230, 160)),
             ('p4.png', S.banner(230, 160, '#283593', '#ff8a65', 'skyline', '#ffe082')),
             ('p5.png', S.banner(230, 160, '#80deea', '#00838f', 'waves', '#e0f7fa')), ('p6.png', S.camera(230, 160))]
    css = BASE + """
body { font-size: 13px; }
.top { padding: 26px 0 10px 0; }
.top h1 { color: #ffffff; font-size: 30px; letter-spacing: 1px; margin: 0; }
.top p { color: #9e9e9e; }
.menu a { color: #bdbdbd; margin-left: 20px; }
.menu a.on { color: #ffca28; }
.gallery td.shot { padding: 6px; text-align: center; }
.gallery img { border: 1px solid #424242; }
.gallery span { display: block; color: #bdbdbd; font-size: 12px; padding-top: 4px; }
.about { background: #1e1e1e; padding: 22px 0; }
.about h2 { color: #ffca28; font-size: 18px; }
.about p { color: #bdbdbd; }
.foot { color: #757575; font-size: 11px; padding: 16px 0; }
"""
    cells = ''
    captions = ['صباح في الجبل', 'كثبان الربع الخالي', 'مسجد عند الغروب', 'المدينة ليلاً', 'موج البحر الأحمر', 'أدوات العمل']
    for i, (n, c) in enumerate(shots):
        cells += '<td class=shot><img src="%s" width=230 height=160><span>%s</span></td>' % (P(n, c), captions[i])
        if i == 2:
            cells += '</tr><tr>'
    body = '\n'.join([
        band('top', '<table width="100%%" cellspacing=0 cellpadding=0><tr><td><h1>عدسة خالد</h1><p>تصوير الطبيعة والعمارة والمناسبات</p></td>'
                    '<td align=left valign=top class=menu><a class=on href="#">الأعمال</a>%s</td></tr></table>' % links(['من أنا', 'الخدمات', 'تواصل'])),
        band('gallery', '<table width="100%%" cellspacing=0 cellpadding=0><tr>%s</tr></table>' % cells),
        band('about', '<table width="100%%" cellspacing=0 cellpadding=0><tr><td valign=top width="50%%"><h2>عن المصور</h2>'
                      '<p>خالد مصور مستقل يجوب المدن والصحارى منذ عشر سنوات بحثاً عن الضوء الجميل. نشرت صوره في مجلات السفر وفي معارض محلية.</p></td>'
                      '<td valign=top style="padding-right:24px"><h2>احجز جلسة تصوير</h2><p>جلسات للأعراس والمناسبات وتصوير المنتجات والمشاريع العقارية. راسلني على khaled@example.com</p></td></tr></table>'),
        band('foot', 'جميع الصور محمية بحقوق النشر &copy; عدسة خالد'),
    ])
    return dict(title='عدسة خالد - معرض صور', css=css, body=body, bg='#121212', text='#e0e0e0', link='#ffca28', vlink='#ffb300')


@site(16)
def conference(P, S):
    top = P('stage.png', S.banner(760, 170, '#311b92', '#6a1b9a', 'circles', '#ff4081'))
    faces = [('s1.png', S.avatar(90, 90, bg='#d1c4e9', shirt='#311b92')), ('s2.png', S.avatar(90, 90, bg='#f8bbd0', shirt='#ad1457', scarf='#6a1b9a')),
             ('s3.png', S.avatar(90, 90, bg='#c5cae9', shirt='#263238', hair='#9e9e9e')), ('s4.png', S.avatar(90, 90, bg='#ffe0b2', shirt='#00695c', scarf='#37474f'))]
    css = BASE + """
.hero { padding: 0; }
.hero h1 { color: #ffffff; font-size: 30px; }
.hero p { color: #e1bee7; font-size: 15px; }
.date { background: #ff4081; color: #ffffff; padding: 6px 14px; font-weight: bold; }
.nav { background: #ffffff; border-bottom: 1px solid #ede7f6; }
.nav a { color: #4527a0; margin-left: 20px; line-height: 40px; font-weight: bold; }
.sec { padding: 20px 0; }
.sec h2 { color: #4527a0; font-size: 21px; text-align: center; }
.speaker { text-align: center; }
.speaker img { border: 3px solid #ede7f6; }
.speaker b { color: #311b92; }
.speaker span { color: #757575; font-size: 12px; }
.agenda { background: #f6f3fc; padding: 20px 0; }
.agenda h2 { color: #4527a0; font-size: 21px; text-align: center; }
.prog td { background: #ffffff; border-bottom: 1px solid #ede7f6; }
.prog td.t { color: #ff4081; font-weight: bold; width: 110px; }
.reg { background: #311b92; color: #ffffff; text-align: center; padding: 22px 0; }
.reg h2 { color: #ffffff; }
.btn { background: #ff4081; color: #ffffff; padding: 9px 24px; font-weight: bold; }
.foot { background: #1a0f52; color: #9575cd; font-size: 11px; padding: 12px 0; }
"""
    names = [('د. ليلى حسن', 'الذكاء الاصطناعي في التعليم'), ('م. نورة السالم', 'المدن الذكية'),
             ('أ. فهد العتيبي', 'ريادة الأعمال الرقمية'), ('د. هدى منصور', 'الأمن السيبراني')]
    speakers = ''.join('<td class=speaker width="25%%"><img src="%s" width=90 height=90><br><b>%s</b><br><span>%s</span></td>'
                       % (P(f, c), n, t) for (f, c), (n, t) in zip(faces, names))
    agenda = '\n'.join('<tr><td class=t>%s</td><td>%s</td></tr>' % r for r in [
        ('9:00', 'التسجيل واستقبال الضيوف'), ('10:00', 'الكلمة الافتتاحية'), ('10:30', 'الجلسة الأولى: التعليم والتقنية'),
        ('12:30', 'استراحة وغداء'), ('14:00', 'ورش العمل المتوازية'), ('17:00', 'الختام وتوزيع الشهادات')])
    body = '\n'.join([
        '<table width="100%%" cellspacing=0 cellpadding=0 background="%s" height=170><tr><td>' % top +
        '<table align=center width=760 cellspacing=0 cellpadding=0><tr><td class=hero><h1>ملتقى المستقبل الرقمي 2025</h1>'
        '<p>يوم كامل من المحاضرات وورش العمل مع خبراء من العالم العربي</p><span class=date>20 - 21 نوفمبر - مركز المعارض، الرياض</span></td></tr></table></td></tr></table>',
        band('nav', links(['عن الملتقى', 'المتحدثون', 'البرنامج', 'الرعاة', 'التسجيل'])),
        band('sec', '<h2>المتحدثون</h2><table width="100%%" cellspacing=0 cellpadding=8><tr>%s</tr></table>' % speakers),
        band('agenda', '<h2>برنامج اليوم الأول</h2><table class=prog width="100%%" cellspacing=0 cellpadding=8>%s</table>' % agenda),
        band('reg', '<h2>سجل الآن، المقاعد محدودة</h2><p>التسجيل مجاني للطلاب، و150 ريالاً لغيرهم</p><br><span class=btn>التسجيل في الملتقى</span><br><br>'),
        band('foot', 'ملتقى المستقبل الرقمي - للاستفسار: info@example.com'),
    ])
    return dict(title='ملتقى المستقبل الرقمي', css=css, body=body, link='#4527a0', vlink='#311b92')


@site(17)
def hotel(P, S):
    top = P('hotel.png', S.building(760, 230, sky='#ffcc80', wall='#fff8e1', glass='#80cbc4'))
    room = P('room.png', S.abstract(220, 140, ('#d7ccc8', '#8d6e63', '#ffffff')))
    pool = P('pool.png', S.banner(220, 140, '#b2ebf2', '#00acc1', 'waves', '#ffffff'))
    food = P('food.png', S.plate(220, 140, table='#6d4c41'))
    star = P('star.gif', S.icon(14, '#ffffff', '#c9a227', 'star', 2))
    css = BASE + """
body { font-family: "Times New Roman", "Noto Naskh Arabic", serif; font-size: 15px; }
.top { background: #ffffff; border-bottom: 1px solid #e8dcc0; }
.top h1 { color: #5d4037; font-size: 26px; margin: 0; padding: 12px 0 0 0; }
.top a { color: #8d6e63; margin-left: 18px; }
.book { background: #5d4037; }
.book td { color: #ffffff; padding: 10px 0; }
.field { background: #ffffff; color: #8d6e63; padding: 5px 24px 5px 8px; }
.btn { background: #c9a227; color: #ffffff; padding: 6px 18px; font-weight: bold; }
.sec { padding: 22px 0; }
.sec h2 { color: #5d4037; text-align: center; font-size: 23px; font-weight: normal; }
.sec p.c { text-align: center; color: #8d6e63; }
.card { text-align: center; }
.card h3 { color: #5d4037; font-weight: normal; font-size: 18px; margin-top: 8px; }
.card p { color: #795548; font-size: 13px; }
.quote { background: #f5efe2; padding: 20px 0; text-align: center; color: #5d4037; font-size: 17px; }
.foot { background: #3e2723; color: #bcaaa4; font-size: 12px; padding: 14px 0; }
"""
    stars = ('<img src="%s" width=14 height=14>' % star) * 5
    cards = ''.join('<td class=card valign=top width="33%%"><img src="%s" width=220 height=140><h3>%s</h3><p>%s</p></td>' % c for c in [
        (room, 'الغرف والأجنحة', '120 غرفة تطل على البحر أو على حدائق الفندق'), (pool, 'المسبح والنادي الصحي', 'مسبح خارجي وساونا وصالة رياضية'),
        (food, 'المطاعم', 'مطبخ عربي وعالمي وإفطار مفتوح كل صباح')])
    body = '\n'.join([
        band('top', '<table width="100%%" cellspacing=0 cellpadding=0><tr><td><h1>فندق قصر الخليج</h1>%s</td>'
                    '<td align=left>%s</td></tr></table><br>' % (stars, links(['الغرف', 'المطاعم', 'العروض', 'المناسبات', 'موقعنا']))),
        '<table width="100%%" cellspacing=0 cellpadding=0><tr><td align=center><img src="%s" width=760 height=230></td></tr></table>' % top,
        band('book', '<table width="100%" cellspacing=0 cellpadding=0><tr><td>احجز إقامتك:</td><td><span class=field>تاريخ الوصول</span></td>'
                     '<td><span class=field>تاريخ المغادرة</span></td><td><span class=field>شخصان</span></td><td align=left><span class=btn>ابحث</span></td></tr></table>'),
        band('sec', '<h2>مرحباً بكم في قصر الخليج</h2><p class=c>على شاطئ الخليج، وعلى بعد عشر دقائق من المطار، نستقبلكم بضيافة عربية أصيلة.</p>'
                    '<table width="100%%" cellspacing=10 cellpadding=0><tr>%s</tr></table>' % cards),
        band('quote', '"إقامة رائعة وخدمة لا تنسى، وسنعود مع العائلة في الصيف القادم" - من آراء ضيوفنا'),
        band('foot', 'فندق قصر الخليج - طريق الكورنيش - الحجز: 000 0000 - reservations@example.com'),
    ])
    return dict(title='فندق قصر الخليج', css=css, body=body, bg='#fbf8f1', link='#8d6e63', vlink='#5d4037')


@site(18)
def wedding(P, S):
    css = BASE + """
body { font-family: Amiri, "Traditional Arabic", "Times New Roman", serif; }
.card { background: #fffdf8; border: 1px solid #d4af37; }
.inner { border: 3px double #d4af37; padding: 30px 40px; text-align: center; }
.basmala { color: #8a6d1d; font-size: 22px; }
.invite { color: #6d5a3a; font-size: 18px; line-height: 1.9; }
.names { color: #8a6d1d; font-size: 40px; margin: 10px 0; }
.and { color: #d4af37; font-size: 28px; }
.when td { border-top: 1px solid #e9d9a8; border-bottom: 1px solid #e9d9a8; color: #6d5a3a; font-size: 17px; text-align: center; }
.when b { color: #8a6d1d; display: block; font-size: 14px; }
.orn { color: #d4af37; font-size: 22px; letter-spacing: 8px; }
.note { color: #8d7b5a; font-size: 15px; }
"""
    body = """
<br><br>
<table class=card align=center width=600 cellspacing=10 cellpadding=0>
<tr><td class=inner>
<p class=basmala>بسم الله الرحمن الرحيم</p>
<p class=orn>&#1645; &#1645; &#1645;</p>
<p class=invite>يتشرف السيد محمد عبدالله الراشد والسيد علي حسن الزهراني<br>بدعوتكم لحضور حفل زفاف ابنيهما</p>
<p class=names>عبدالله <span class=and>و</span> ريم</p>
<p class=invite>وذلك بمشيئة الله تعالى</p>
<table class=when align=center width="90%" cellspacing=0 cellpadding=10><tr>
<td><b>اليوم</b>الخميس</td><td><b>التاريخ</b>15 شوال 1446</td><td><b>الساعة</b>التاسعة مساءً</td></tr></table>
<p class=invite><br>قاعة الياسمين للاحتفالات - طريق الملك عبدالعزيز</p>
<p class=orn>&#1645; &#1645; &#1645;</p>
<p class=note>بحضوركم تكتمل فرحتنا<br>للتأكيد: 000 0000</p>
</td></tr>
</table>
<br><br>
"""
    return dict(title='دعوة حفل زفاف', css=css, body=body, bg='#f3ead3', text='#6d5a3a', link='#8a6d1d', vlink='#6d5a3a')


@site(19)
def charity(P, S):
    hero = P('hands.png', S.banner(760, 180, '#43a047', '#a5d6a7', 'hills', '#fff59d'))
    heart = P('heart.gif', S.icon(30, '#ffffff', '#e53935', 'heart', 2))
    leaf = P('leaf.gif', S.icon(30, '#ffffff', '#43a047', 'leaf', 2))
    star = P('star.gif', S.icon(30, '#ffffff', '#fb8c00', 'star', 2))
    css = BASE + """
body { font-size: 14px; }
.top td { padding: 12px 0; }
.top h1 { color: #2e7d32; font-size: 24px; margin: 0; }
.top a { color: #2e7d32; margin-left: 16px; font-weight: bold; }
.give { background: #e53935; color: #ffffff; padding: 7px 18px; font-weight: bold; }
.lead { background: #2e7d32; color: #ffffff; text-align: center; padding: 18px 0; font-size: 18px; }
.nums td { text-align: center; padding: 18px 0; }
.nums b { display: block; color: #2e7d32; font-size: 28px; }
.nums span { color: #757575; }
.projects { background: #f1f8e9; padding: 20px 0; }
.projects h2 { color: #2e7d32; font-size: 20px; text-align: center; }
.proj { background: #ffffff; padding: 14px; border-top: 4px solid #66bb6a; }
.proj h3 { color: #33691e; font-size: 16px; }
.meter { background: #e0e0e0; height: 8px; }
.meter div { background: #fb8c00; height: 8px; }
.foot { background: #1b5e20; color: #c8e6c9; font-size: 11px; padding: 14px 0; }
"""
    projects = ''.join('<td class=proj valign=top width="33%%"><img src="%s" width=30 height=30><h3>%s</h3><p>%s</p><div class=meter><div style="width:%d%%"></div></div><p>تم جمع %d%%</p></td>'
                       % p for p in [(heart, 'كفالة يتيم', 'نكفل اليوم 640 طفلاً في التعليم والصحة والسكن.', 72, 72),
                                     (leaf, 'سقيا الماء', 'حفر آبار وتركيب مبردات في القرى البعيدة.', 45, 45),
                                     (star, 'الحقيبة المدرسية', 'حقيبة كاملة لكل طالب محتاج قبل بداية العام.', 88, 88)])
    body = '\n'.join([
        band('top', '<table width="100%%" cellspacing=0 cellpadding=0><tr><td><h1>جمعية أيادي الخير</h1></td><td align=left>%s <span class=give>تبرع الآن</span></td></tr></table>'
                    % links(['من نحن', 'مشاريعنا', 'تطوع معنا', 'التقارير'])),
        '<table width="100%%" cellspacing=0 cellpadding=0><tr><td align=center bgcolor="#a5d6a7"><img src="%s" width=760 height=180></td></tr></table>' % hero,
        band('lead', 'مَن عمل خيراً وجده، ومعاً نصنع فرقاً في حياة آلاف الأسر'),
        band('nums', '<table class=nums width="100%" cellspacing=0 cellpadding=0><tr><td><b>12,400</b><span>أسرة مستفيدة</span></td>'
                     '<td><b>85</b><span>مشروعاً منجزاً</span></td><td><b>1,300</b><span>متطوع ومتطوعة</span></td><td><b>18</b><span>عاماً من العطاء</span></td></tr></table>'),
        band('projects', '<h2>مشاريع تحتاج دعمك</h2><table width="100%%" cellspacing=10 cellpadding=0><tr>%s</tr></table>' % projects),
        band('foot', 'جمعية أيادي الخير - مسجلة برقم 000 - الحساب البنكي: SA00 0000 0000 0000 0000 0000'),
    ])
    return dict(title='جمعية أيادي الخير', css=css, body=body, link='#2e7d32', vlink='#1b5e20')


@site(20)
def bookshop(P, S):
    shelf = P('shelf.png', S.books(340, 200))
    div = P('div.gif', S.divider(300, 14, '#8d6e63', '#fbf6ee'))
    covers = [('c1.png', S.abstract(100, 140, ('#c62828', '#8e0000', '#ffcdd2')), 'ذاكرة المدن', 'سلمى العمري', '45'),
              ('c2.png', S.abstract(100, 140, ('#1565c0', '#0d47a1', '#bbdefb')), 'بحر بلا شاطئ', 'يوسف القاسم', '38'),
              ('c3.png', S.abstract(100, 140, ('#2e7d32', '#1b5e20', '#c8e6c9')), 'حديقة الجدة', 'منيرة الحربي', '30'),
              ('c4.png', S.abstract(100, 140, ('#f9a825', '#e65100', '#fff9c4')), 'رحلات ابن بطوطة', 'طبعة محققة', '60')]
    css = BASE + """
body { font-family: "Times New Roman", "Noto Naskh Arabic", serif; font-size: 15px; }
.top { border-bottom: 2px solid #8d6e63; padding: 14px 0; }
.top h1 { color: #4e342e; font-size: 30px; margin: 0; }
.top span { color: #8d6e63; }
.nav a { color: #6d4c41; margin-left: 16px; font-weight: bold; }
.hero { padding: 20px 0; }
.hero h2 { color: #4e342e; font-size: 26px; }
.hero p { color: #5d4037; }
.btn { background: #6d4c41; color: #fbf6ee; padding: 7px 18px; }
.list h2 { color: #4e342e; font-size: 21px; text-align: center; }
.book { text-align: center; }
.book b { color: #4e342e; }
.book span { color: #8d6e63; font-size: 13px; }
.book i { color: #bf360c; font-style: normal; font-weight: bold; }
.club { background: #efe4d2; padding: 18px 0; }
.club h3 { color: #4e342e; font-size: 18px; }
.foot { color: #8d6e63; font-size: 12px; padding: 14px 0; text-align: center; }
"""
    books = ''.join('<td class=book valign=top width="25%%"><img src="%s" width=100 height=140><br><b>%s</b><br><span>%s</span><br><i>%s ريال</i></td>'
                    % (P(n, c), t, a, p) for n, c, t, a, p in covers)
    body = '\n'.join([
        band('top', '<table width="100%%" cellspacing=0 cellpadding=0><tr><td><h1>مكتبة <span>الورّاق</span></h1></td><td align=left class=nav>%s</td></tr></table>'
                    % links(['الكتب الجديدة', 'الأدب', 'الأطفال', 'التاريخ', 'نادي القراءة'])),
        band('hero', '<table width="100%%" cellspacing=0 cellpadding=0><tr><td valign=middle><h2>لكل قارئ كتاب ينتظره</h2>'
                     '<p>أكثر من عشرين ألف عنوان بالعربية والإنجليزية، وركن هادئ للقراءة، ومقهى صغير بين الرفوف.</p><p><span class=btn>تصفح الكتب</span></p></td>'
                     '<td width=350 align=left><img src="%s" width=340 height=200></td></tr></table>' % shelf),
        band('list', '<p align=center><img src="%s" width=300 height=14></p><h2>اختيارات هذا الشهر</h2><table width="100%%" cellspacing=0 cellpadding=10><tr>%s</tr></table>' % (div, books)),
        band('club', '<h3>نادي القراءة</h3><p>نلتقي مساء أول سبت من كل شهر لمناقشة كتاب نختاره معاً. كتاب هذا الشهر: "ذاكرة المدن". الدعوة عامة والقهوة علينا.</p>'),
        band('foot', 'مكتبة الورّاق - شارع المتنبي - مفتوحة يومياً من 10 صباحاً إلى 11 مساءً'),
    ])
    return dict(title='مكتبة الورّاق', css=css, body=body, bg='#fbf6ee', text='#3e2723', link='#6d4c41', vlink='#4e342e')


@site(21)
def cafe(P, S):
    top = P('beans.png', S.banner(760, 200, '#3e2723', '#6d4c41', 'circles', '#a1887f'))
    cup = P('cup.png', S.cup(200, 170, bg='#f3e5d8', drink='#4e342e'))
    cakepic = P('cake.png', S.cake(200, 170, bg='#f3e5d8'))
    dot = P('dot.gif', S.icon(8, '#fdf8f3', '#a1887f', 'dot', 2))
    css = BASE + """
.hero td { color: #ffffff; }
.hero h1 { font-size: 40px; color: #ffe0b2; margin: 0; }
.hero p { color: #d7ccc8; font-size: 16px; }
.nav { background: #fdf8f3; border-bottom: 1px solid #eadbc8; }
.nav a { color: #5d4037; margin-left: 20px; line-height: 40px; }
.sec { padding: 20px 0; }
.sec h2 { color: #5d4037; font-size: 22px; }
.menu td { border-bottom: 1px dashed #d7ccc8; color: #4e342e; }
.menu td.p { text-align: left; color: #8d6e63; font-weight: bold; }
.pic { text-align: center; color: #6d4c41; }
.hours { background: #4e342e; color: #efebe9; padding: 18px 0; text-align: center; }
.hours b { color: #ffe0b2; }
.foot { color: #8d6e63; font-size: 11px; padding: 12px 0; text-align: center; }
"""
    def menu(rows):
        return '<table class=menu width="100%%" cellspacing=0 cellpadding=7>%s</table>' % ''.join(
            '<tr><td><img src="%s" width=8 height=8> %s</td><td class=p>%s</td></tr>' % (dot, n, p) for n, p in rows)
    body = '\n'.join([
        '<table width="100%%" cellspacing=0 cellpadding=0 background="%s" height=200 bgcolor="#3e2723"><tr><td>'
        '<table class=hero align=center width=760 cellspacing=0 cellpadding=0><tr><td><h1>مقهى الرُكن</h1><p>قهوة مختصة، حلويات البيت، وزاوية هادئة للعمل والقراءة</p></td></tr></table></td></tr></table>' % top,
        band('nav', links(['القائمة', 'قهوتنا', 'المخبز', 'الفعاليات', 'موقعنا'])),
        band('sec', '<table width="100%%" cellspacing=0 cellpadding=0><tr>'
                    '<td valign=top width="36%%"><h2>القهوة</h2>%s</td><td width="4%%"></td>'
                    '<td valign=top width="36%%"><h2>الحلويات</h2>%s</td><td width="4%%"></td>'
                    '<td valign=top class=pic><img src="%s" width=160 height=136><br>قهوة اليوم: إثيوبيا يرغاتشيفي<br><br><img src="%s" width=160 height=136><br>كعكة العسل</td></tr></table>'
                    % (menu([('قهوة عربية', '12'), ('إسبريسو', '10'), ('لاتيه', '16'), ('قهوة مقطرة V60', '18'), ('شاي كرك', '8')]),
                       menu([('كيكة العسل', '22'), ('تشيز كيك', '24'), ('كوكيز بالشوكولاتة', '9'), ('بسبوسة بالقشطة', '15'), ('كرواسون بالزعتر', '11')]), cup, cakepic)),
        band('hours', '<b>ساعات العمل</b><br>يومياً من السابعة صباحاً حتى الواحدة بعد منتصف الليل - الجمعة من الرابعة عصراً'),
        band('foot', 'مقهى الرُكن - حي العليا - الأسعار بالريال وتشمل الضريبة'),
    ])
    return dict(title='مقهى الركن', css=css, body=body, bg='#fdf8f3', text='#4e342e', link='#5d4037', vlink='#3e2723')


@site(22)
def law(P, S):
    emblem = P('scales.png', S.scales(260, 220))
    line = P('line.gif', S.strip(60, 3, '#b8912f', '#b8912f'))
    css = BASE + """
body { font-family: "Times New Roman", "Noto Naskh Arabic", serif; font-size: 15px; }
.top { background: #1c2833; padding: 16px 0; }
.top h1 { color: #ffffff; font-size: 24px; margin: 0; }
.top span { color: #b8912f; font-size: 13px; }
.top a { color: #d5d8dc; margin-left: 16px; }
.hero { background: #212f3d; padding: 20px 0; }
.hero h2 { color: #ffffff; font-size: 28px; font-weight: normal; }
.hero p { color: #aeb6bf; }
.btn { border: 1px solid #b8912f; color: #b8912f; padding: 7px 18px; }
.areas { padding: 22px 0; }
.areas h2 { color: #1c2833; font-size: 22px; text-align: center; font-weight: normal; }
.area { border: 1px solid #e5e7e9; padding: 14px; }
.area h3 { color: #1c2833; font-size: 17px; }
.area p { color: #566573; font-size: 14px; }
.team { background: #f4f6f7; padding: 20px 0; }
.team h2 { color: #1c2833; font-size: 20px; font-weight: normal; }
.team td { color: #34495e; }
.foot { background: #1c2833; color: #aeb6bf; font-size: 12px; padding: 14px 0; }
"""
    areas = [('القضايا التجارية', 'تأسيس الشركات والعقود والنزاعات بين الشركاء.'), ('قضايا الأسرة', 'الحضانة والنفقة والتركات بسرية تامة.'),
             ('العقارات', 'عقود البيع والإيجار ونزاعات الملكية.'), ('التحكيم', 'تمثيل العملاء أمام هيئات التحكيم المحلية والدولية.')]
    cells = ''
    for i, (t, d) in enumerate(areas):
        cells += '<td class=area valign=top width="50%%"><img src="%s" width=60 height=3><h3>%s</h3><p>%s</p></td>' % (line, t, d)
        if i == 1:
            cells += '</tr><tr>'
    body = '\n'.join([
        band('top', '<table width="100%%" cellspacing=0 cellpadding=0><tr><td><h1>مكتب العدالة للمحاماة</h1><span>والاستشارات القانونية</span></td><td align=left>%s</td></tr></table>'
                    % links(['المكتب', 'مجالات العمل', 'فريقنا', 'اتصل بنا'])),
        band('hero', '<table width="100%%" cellspacing=0 cellpadding=0><tr><td valign=middle><h2>حقك يستحق من يدافع عنه</h2>'
                     '<p>خبرة خمس وعشرين سنة أمام المحاكم، واستشارات واضحة تساعدك على اتخاذ القرار الصحيح قبل أن تبدأ المشكلة.</p><p><span class=btn>احجز استشارة</span></p></td>'
                     '<td width=270 align=left><img src="%s" width=260 height=220></td></tr></table>' % emblem),
        band('areas', '<h2>مجالات عملنا</h2><table width="100%%" cellspacing=10 cellpadding=0><tr>%s</tr></table>' % cells),
        band('team', '<h2>فريق المكتب</h2>' + grid([['المحامي سعد الدوسري', 'الشريك المؤسس', 'القضايا التجارية والتحكيم'],
                                                   ['المحامية أمل القحطاني', 'شريكة', 'قضايا الأسرة'],
                                                   ['المستشار ماجد العنزي', 'مستشار قانوني', 'العقارات والعقود']], 'people', None, 'cellspacing=0 cellpadding=6')),
        band('foot', 'مكتب العدالة للمحاماة - برج الأعمال، الطابق 9 - هاتف 000 0000 - ترخيص رقم 00/000'),
    ])
    return dict(title='مكتب العدالة للمحاماة', css=css, body=body, link='#1c2833', vlink='#34495e')


@site(23)
def resume(P, S):
    css = BASE + """
body { font-size: 13px; }
.sheet { background: #ffffff; border: 1px solid #dcdcdc; }
.side { background: #34495e; color: #ecf0f1; padding: 22px 18px; }
.side h1 { font-size: 24px; color: #ffffff; margin: 0; }
.side .job { color: #1abc9c; font-size: 14px; }
.side h3 { color: #1abc9c; font-size: 14px; border-bottom: 1px solid #4a6278; padding-bottom: 4px; margin-top: 18px; }
.side p { color: #d5dbdf; }
.lang td { color: #ecf0f1; font-size: 12px; }
.lvl { background: #1abc9c; height: 6px; }
.main { padding: 22px 24px; }
.main h2 { color: #34495e; font-size: 17px; border-bottom: 2px solid #1abc9c; padding-bottom: 4px; }
.item { margin-bottom: 12px; }
.item b { color: #2c3e50; font-size: 14px; }
.item span { color: #16a085; font-size: 12px; }
.item p { color: #555555; margin: 3px 0 0 0; }
.tags span { background: #e8f8f5; color: #16a085; padding: 2px 8px; margin: 2px; font-size: 12px; }
"""
    def item(title, when, text):
        return '<div class=item><b>%s</b> <span>%s</span><p>%s</p></div>' % (title, when, text)
    langs = ''.join('<tr><td width=70>%s</td><td><div class=lvl style="width:%d%%"></div></td></tr>' % l for l in [('العربية', 100), ('الإنجليزية', 85), ('الفرنسية', 40)])
    body = """
<br>
<table class=sheet align=center width=760 cellspacing=0 cellpadding=0>
<tr>
<td class=side width=230 valign=top>
<h1>مريم يوسف الحداد</h1>
<p class=job>مهندسة برمجيات</p>
<h3>التواصل</h3>
<p>الهاتف: 000 000 0000<br>البريد: mariam@example.com<br>المدينة: عمّان، الأردن</p>
<h3>اللغات</h3>
<table class=lang width="100%%" cellspacing=0 cellpadding=4>%s</table>
<h3>الاهتمامات</h3>
<p>تعليم البرمجة للأطفال، التصوير، الجري لمسافات طويلة.</p>
</td>
<td class=main valign=top>
<h2>نبذة</h2>
<p>مهندسة برمجيات بخبرة تسع سنوات في تطوير تطبيقات الويب والأنظمة المالية، أحب تبسيط الأنظمة المعقدة وقيادة الفرق الصغيرة وتدريب المبرمجين الجدد.</p>
<h2>الخبرات العملية</h2>
%s
%s
%s
<h2>التعليم</h2>
%s
<h2>المهارات</h2>
<p class=tags><span>تحليل الأنظمة</span><span>قواعد البيانات</span><span>تطوير الويب</span><span>إدارة المشاريع</span><span>اختبار البرمجيات</span></p>
</td>
</tr>
</table>
<br>
""" % (langs,
       item('قائدة فريق تطوير', '2020 - الآن، شركة المدار للأنظمة', 'أقود فريقاً من ستة مبرمجين لبناء نظام المدفوعات الإلكترونية لعدد من البنوك.'),
       item('مبرمجة أولى', '2017 - 2020، شركة نبض التقنية', 'طورت منصة الحجوزات للعيادات وخفضت زمن تحميل الصفحات إلى النصف.'),
       item('مبرمجة', '2015 - 2017، وكالة رقمي', 'مواقع وتطبيقات ويب لعملاء في قطاعي التعليم والتجزئة.'),
       item('بكالوريوس هندسة الحاسوب', '2015، الجامعة الأردنية', 'بتقدير امتياز، ومشروع التخرج عن التعرف على الخط العربي.'))
    return dict(title='السيرة الذاتية - مريم الحداد', css=css, body=body, bg='#ecf0f1', link='#16a085', vlink='#34495e')


@site(24)
def realestate(P, S):
    top = P('city.png', S.banner(760, 190, '#90caf9', '#e3f2fd', 'skyline', '#fff9c4'))
    homes = [('h1.png', S.house(220, 150), 'فيلا دورين - حي الياسمين', '5 غرف - 450 م²', '1,850,000'),
             ('h2.png', S.building(220, 150, sky='#c8e6c9', wall='#fafafa', glass='#90caf9'), 'شقة في برج النخيل', '3 غرف - 160 م²', '720,000'),
             ('h3.png', S.house(220, 150, sky='#fff3e0', wall='#eceff1', roof='#455a64'), 'دوبلكس - حي النرجس', '4 غرف - 300 م²', '1,200,000')]
    pin = P('pin.gif', S.icon(12, '#ffffff', '#00897b', 'diamond', 2))
    css = BASE + """
.top td { padding: 12px 0; }
.top h1 { color: #00695c; font-size: 24px; margin: 0; }
.top a { color: #37474f; margin-left: 16px; font-weight: bold; }
.call { background: #00897b; color: #ffffff; padding: 6px 14px; font-weight: bold; }
.search { background: #ffffff; border: 1px solid #b2dfdb; }
.search td { padding: 12px; color: #546e7a; border-left: 1px solid #e0f2f1; }
.search td.go { background: #00897b; color: #ffffff; text-align: center; font-weight: bold; }
.list { padding: 20px 0; }
.list h2 { color: #00695c; font-size: 21px; }
.home { background: #ffffff; border: 1px solid #e0e0e0; }
.home td { padding: 10px; }
.home b { color: #263238; }
.home span { color: #78909c; font-size: 12px; }
.home i { color: #00897b; font-style: normal; font-weight: bold; font-size: 15px; }
.why { background: #e0f2f1; padding: 18px 0; }
.why td { color: #004d40; }
.foot { background: #004d40; color: #b2dfdb; font-size: 11px; padding: 14px 0; }
"""
    cards = ''.join('<td valign=top width="33%%"><table class=home width="100%%" cellspacing=0 cellpadding=0><tr><td style="padding:0"><img src="%s" width=220 height=150 style="width:100%%"></td></tr>'
                    '<tr><td><b>%s</b><br><span>%s</span><br><i>%s ريال</i></td></tr></table></td>' % (P(n, c), t, d, p) for n, c, t, d, p in homes)
    why = ''.join('<td><img src="%s" width=12 height=12> %s</td>' % (pin, t) for t in ['عقارات موثقة ومفحوصة', 'تمويل عقاري بالتعاون مع البنوك', 'إدارة الأملاك والتأجير'])
    body = '\n'.join([
        band('top', '<table width="100%%" cellspacing=0 cellpadding=0><tr><td><h1>دار الأمان العقارية</h1></td><td align=left>%s <span class=call>920 000 000</span></td></tr></table>'
                    % links(['للبيع', 'للإيجار', 'مشاريع جديدة', 'التقييم'])),
        '<table width="100%%" cellspacing=0 cellpadding=0 background="%s" height=190 bgcolor="#90caf9"><tr><td valign=bottom>'
        '<table class=search align=center width=700 cellspacing=0 cellpadding=0><tr><td>المدينة: الرياض</td><td>النوع: فيلا</td><td>الغرف: 4+</td><td>السعر: حتى 2 مليون</td><td class=go>ابحث</td></tr></table><br></td></tr></table>' % top,
        band('list', '<h2>أحدث العقارات</h2><table width="100%%" cellspacing=10 cellpadding=0><tr>%s</tr></table>' % cards),
        band('why', '<table width="100%%" cellspacing=0 cellpadding=0><tr>%s</tr></table>' % why),
        band('foot', 'دار الأمان العقارية - رخصة فال رقم 0000000 - طريق الملك فهد، الرياض'),
    ])
    return dict(title='دار الأمان العقارية', css=css, body=body, bg='#fafafa', link='#00695c', vlink='#004d40')


@site(25)
def app(P, S):
    shot = P('app.png', S.phone(280, 300, bg='#ffffff', body='#212121', screen_top='#ff6f00', screen_bottom='#ffca28'))
    ic = [P('i1.gif', S.icon(40, '#fff8f0', '#ff6f00', 'check', 2)), P('i2.gif', S.icon(40, '#fff8f0', '#ff6f00', 'star', 2)),
          P('i3.gif', S.icon(40, '#fff8f0', '#ff6f00', 'mail', 2))]
    css = BASE + """
body { font-size: 14px; }
.top td { padding: 14px 0; }
.top h1 { color: #e65100; font-size: 24px; margin: 0; }
.top a { color: #5d4037; margin-left: 16px; }
.hero h2 { color: #3e2723; font-size: 34px; line-height: 1.35; }
.hero p { color: #6d4c41; font-size: 16px; }
.store { background: #212121; color: #ffffff; padding: 9px 18px; font-weight: bold; }
.feat { background: #fff8f0; padding: 22px 0; }
.feat td.f { text-align: center; padding: 10px; }
.feat h3 { color: #e65100; font-size: 16px; }
.feat p { color: #6d4c41; }
.steps { padding: 20px 0; }
.steps h2 { color: #3e2723; font-size: 22px; text-align: center; }
.steps td.n { background: #ff6f00; color: #ffffff; font-size: 22px; font-weight: bold; text-align: center; width: 44px; }
.steps td.s { background: #fff3e0; color: #4e342e; }
.foot { background: #3e2723; color: #d7ccc8; font-size: 11px; padding: 14px 0; }
"""
    feats = ''.join('<td class=f valign=top width="33%%"><img src="%s" width=40 height=40><h3>%s</h3><p>%s</p></td>' % (i, t, d) for i, (t, d) in zip(ic, [
        ('قوائم ذكية', 'قسم مشترياتك إلى قوائم للبيت والعمل والمناسبات.'), ('تذكير في وقته', 'ينبهك التطبيق عند مرورك قرب المتجر.'),
        ('شارك العائلة', 'أرسل القائمة لأفراد أسرتك ليتسوق أقربهم.')]))
    steps = ''.join('<tr><td class=n>%d</td><td class=s>%s</td></tr><tr><td colspan=2 height=6></td></tr>' % (i + 1, t) for i, t in enumerate(
        ['نزّل التطبيق مجاناً من متجر التطبيقات', 'أنشئ قائمتك الأولى في أقل من دقيقة', 'ادعُ عائلتك وابدؤوا التسوق معاً']))
    body = '\n'.join([
        band('top', '<table width="100%%" cellspacing=0 cellpadding=0><tr><td><h1>قائمتي</h1></td><td align=left>%s</td></tr></table>'
                    % links(['المزايا', 'كيف يعمل', 'الأسئلة', 'تواصل'])),
        band('hero', '<table width="100%%" cellspacing=0 cellpadding=0><tr><td valign=middle><h2>لا تنسَ شيئاً<br>من مشترياتك بعد اليوم</h2>'
                     '<p>تطبيق قائمتي يجمع مشترياتك في قوائم مرتبة ويذكرك بها في الوقت المناسب.</p><p><br><span class=store>حمّل التطبيق الآن</span></p></td>'
                     '<td width=290 align=left><img src="%s" width=280 height=300></td></tr></table>' % shot),
        band('feat', '<table width="100%%" cellspacing=0 cellpadding=0><tr>%s</tr></table>' % feats),
        band('steps', '<h2>ثلاث خطوات فقط</h2><table align=center width=520 cellspacing=0 cellpadding=10>%s</table>' % steps),
        band('foot', 'تطبيق قائمتي &copy; جميع الحقوق محفوظة - سياسة الخصوصية - الشروط'),
    ])
    return dict(title='تطبيق قائمتي', css=css, body=body, bg='#ffffff', link='#e65100', vlink='#bf360c')
