#!/usr/bin/env python3
"""The Czech texts of the interface and their Slovak table.

  interface_texts.py list ROOT             every Czech text of the windows and messages, one a line
  interface_texts.py missing ROOT LANGDIR  the listed texts without a line in the table (by file)
  interface_texts.py check ROOT LANGDIR    fails when a listed text has no line or a line is malformed
  interface_texts.py join LANGDIR OUT      joins the table's pieces (LANGDIR/*.tsv) into the module

A text is a C++ string literal (adjacent literals joined) that holds a Czech
letter (anywhere but in the reports and letter tables), or that reads as words
in a window folder (any ".../ui/" folder and platform/qt) and is handed to a
text setter or is a capitalised caption, or that is handed to a message
(ShowWarning, ShowError, Ask..., InputQuery, ShowNotice, RaiseError), or a
caption or hint of the main window's action table. In the table a line is "Czech text" TAB "Slovak text"; a line break
in a text is written "\\n", a TAB "\\t", a backslash "\\\\".
"""
import os
import re
import sys

CZECH_LETTERS = set("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ")
ONLY_CZECH = set("ěřůĚŘŮ")
LITERAL = re.compile(r'(?:u8|u|L)?"((?:[^"\\\n]|\\.)*)"')
# literals joined by nothing but white space (and comments) read as one
ADJACENT = re.compile(r'(?:u8|u|L)?"(?:[^"\\\n]|\\.)*"(?:\s*(?:u8|u|L)?"(?:[^"\\\n]|\\.)*")+')
MESSAGE_CALL = re.compile(r'\b(?:ShowWarning|ShowError|AskYesNoCancel|AskYesNoAllCancel|AskRetryCancel|'
                          r'InputQuery|ShowNotice|RaiseError|RaiseAbort)\s*\(')
TEXT_SETTER = re.compile(r'\b(?:setText|setWindowTitle|setToolTip|setStatusTip|setTitle|addItem|addItems|'
                         r'insertItem|setItemText|addTab|insertTab|setTabText|setPlaceholderText|addAction|'
                         r'addMenu|setHorizontalHeaderLabels|setVerticalHeaderLabels|setHeaderLabels?|'
                         r'setPrefix|setSuffix|setSpecialValueText|QLabel|QPushButton|QCheckBox|QRadioButton|'
                         r'QGroupBox|QToolButton|QAction|QMenu|Popisek|Tlacitko|Zaskrtavatko|Skupina|'
                         r'Polozka|Titulek|Napis|Nadpis|Text)\b')
SKIP_LINE = re.compile(r'setObjectName|findChild|objectName|property\(|setProperty|QSettings|SettingsStore|#include|'
                       r'qDebug|qWarning|Q_ASSERT|static_assert|\bLog\(')
# a capitalised word or words in a window: a caption ("Barva", "Zarovnat doleva")
CAPTION = re.compile(r'^&?[A-ZÁ-Ž][a-zá-ž&]+(\s+\S+)*$')
# names in windows that are no texts: fonts, keys, names of a service's values
NOT_TEXTS = {'Arial', 'Liberation Sans', 'Sans', 'Generic', 'Generic accelerated', 'Set', 'Latitude', 'Longitude',
             'Altitude', 'Accuracy', 'Stop', 'Ins', 'Del', 'Space', 'Win', 'Address', 'City', 'Country', 'Creator',
             'Maximized', 'Left', 'Top', 'Width', 'Height'}
# files of the model whose texts reach no window: letter tables, the reports
# (written in the report language, which has a Slovak variant of its own)
NOT_INTERFACE = {'core/gps_text.cpp', 'pricelists/budget_report.cpp', 'layout/plant_list_report.cpp',
                 'layout/legend_table.cpp', 'layout/plant_legend.cpp', 'pricelists/irrigation_report.cpp',
                 'pricelists/flowering_report.cpp'}
# the main window's actions: object name, menu, caption, hint, ...; its
# menus, tool bars and panels: name, caption, ...
ACTION_ROW = re.compile(r'^\s*\{"\w+", tSeznamAkci::')
OTHER_ROW = re.compile(r'^\s*\{"\w+", "')
# "%1" ... "%9" and a format's conversions ("%d", "%.2f", "%.2n")
PLACEHOLDER = re.compile(r'%(?:[1-9]|[-+0#]*\d*(?:\.\d+)?[dfsgiuxn])')
WORDS = re.compile(r'[A-Za-zÀ-ž]{2,}')
IDENT = re.compile(r'^[A-Za-z_][A-Za-z0-9_]*$')


def unescape(s):
    out, i = [], 0
    while i < len(s):
        c = s[i]
        if c != '\\' or i + 1 == len(s):
            out.append(c)
            i += 1
            continue
        n = s[i + 1]
        simple = {'n': '\n', 't': '\t', 'r': '\r', '"': '"', "'": "'", '\\': '\\', '0': '\0', 'a': '\a'}
        if n == 'u' and i + 6 <= len(s):
            out.append(chr(int(s[i + 2:i + 6], 16)))
            i += 6
        elif n == 'x':
            m = re.match(r'[0-9a-fA-F]{1,2}', s[i + 2:])
            out.append(chr(int(m.group(0), 16)) if m else 'x')
            i += 2 + (len(m.group(0)) if m else 0)
        else:
            out.append(simple.get(n, n))
            i += 2
    return ''.join(out)


def escape(t):
    return t.replace('\\', '\\\\').replace('\n', '\\n').replace('\t', '\\t').replace('\r', '\\r')


def unescape_table(t):
    out, i = [], 0
    while i < len(t):
        if t[i] == '\\' and i + 1 < len(t):
            out.append({'n': '\n', 't': '\t', 'r': '\r', '\\': '\\'}.get(t[i + 1], t[i + 1]))
            i += 2
        else:
            out.append(t[i])
            i += 1
    return ''.join(out)


def strip_comments(code):
    # keeps the line count; leaves string literals alone
    out, i, n = [], 0, len(code)
    while i < n:
        c = code[i]
        if c in '"\'':
            j = i + 1
            while j < n and code[j] != c and code[j] != '\n':
                j += 2 if code[j] == '\\' else 1
            out.append(code[i:j + 1])
            i = j + 1
        elif code.startswith('//', i):
            j = code.find('\n', i)
            i = n if j < 0 else j
        elif code.startswith('/*', i):
            j = code.find('*/', i + 2)
            j = n if j < 0 else j + 2
            out.append('\n' * code.count('\n', i, j))
            i = j
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def is_window_file(rel):
    return '/ui/' in '/' + rel or rel.startswith('platform/qt/')


def reads_as_words(t):
    if IDENT.match(t) and not re.match(r'^[A-ZÁ-Ž][a-zá-ž]+$', t):
        return False  # an identifier, a key
    if re.search(r'[/\\]|^\.|\.[a-z]{2,4}$|^#|https?:|%[-.0-9]*[a-z]', t):
        return False  # a path, a file name, a format
    return bool(WORDS.search(t))


def texts_of_file(path, rel):
    with open(path, encoding='utf-8', errors='replace') as f:
        code = strip_comments(f.read())
    window = is_window_file(rel)
    found = []
    if rel.endswith('main_action_table.cpp'):
        for n, line in enumerate(code.split('\n'), 1):
            fields = [unescape(x.group(1)) for x in LITERAL.finditer(line)]
            if ACTION_ROW.match(line):
                found += [(t, n) for t in fields[2:4] if t.strip()]
            elif OTHER_ROW.match(line) and reads_as_words(fields[1]):
                found.append((fields[1], n))
        return found
    for m in re.finditer(ADJACENT.pattern + '|' + LITERAL.pattern, code):
        start = m.start()
        line_start = code.rfind('\n', 0, start) + 1
        line_end = code.find('\n', m.end())
        line = code[line_start:line_end if line_end >= 0 else len(code)]
        before = code[max(0, start - 300):start]
        if SKIP_LINE.search(line):
            continue
        # extern "C", operator"" and the like
        if re.search(r'(extern|operator)\s*$', before):
            continue
        text = ''.join(unescape(x.group(1)) for x in LITERAL.finditer(m.group(0)))
        if not text.strip():
            continue
        czech = any(c in CZECH_LETTERS for c in text)
        if not re.search(r'\s', text) and re.search(r'/$|^:/|\\|\.[A-Za-z]{2,4}$', text):
            continue  # a folder, a resource, a file name
        if re.search(r'\{[^}]*:[^}]*\}|^[a-z-]+: *#', text):
            continue  # a style sheet
        message = MESSAGE_CALL.search(before[-160:]) is not None
        if not window and not message and not czech:
            continue
        if text in NOT_TEXTS:
            continue
        if czech or (message and reads_as_words(text)) or (
                window and ((reads_as_words(text) and (TEXT_SETTER.search(line) or CAPTION.match(text))) or
                           (TEXT_SETTER.search(line) and re.fullmatch(r'[a-z]{3,}', text)))):
            n = code.count('\n', 0, start) + 1
            if '\t' in text and '\n' not in text:
                # a record of a code list: its fields are shown one by one
                found += [(f, n) for f in text.split('\t') if any(c in CZECH_LETTERS for c in f)]
            else:
                found.append((text, n))
    return found


def source_files(root):
    for d in sorted(os.listdir(root)):
        if d in ('tests', 'tools', 'build', 'bench', 'resources', 'docs', 'cmake', 'scripts') or d.startswith('.'):
            continue
        top = os.path.join(root, d)
        if not os.path.isdir(top):
            continue
        for base, dirs, files in os.walk(top):
            dirs.sort()
            for fn in sorted(files):
                if fn.endswith(('.cpp', '.h')):
                    p = os.path.join(base, fn)
                    if os.path.relpath(p, root) not in NOT_INTERFACE:
                        yield p, os.path.relpath(p, root)


def all_texts(root):
    """{text: [(rel, line)]} in the order first seen."""
    texts = {}
    for p, rel in source_files(root):
        for t, line in texts_of_file(p, rel):
            texts.setdefault(t, []).append((rel, line))
    return texts


def read_table(langdir):
    """{czech: slovak} and the problems found."""
    table, problems = {}, []
    for fn in sorted(os.listdir(langdir)):
        if not fn.endswith('.tsv'):
            continue
        with open(os.path.join(langdir, fn), encoding='utf-8') as f:
            for n, raw in enumerate(f, 1):
                raw = raw.rstrip('\n')
                if not raw or raw.startswith('#'):
                    continue
                if raw.count('\t') != 1:
                    problems.append(f'{fn}:{n}: not one TAB: {raw!r}')
                    continue
                cs, sk = (unescape_table(x) for x in raw.split('\t'))
                if not sk:
                    problems.append(f'{fn}:{n}: no Slovak text')
                    continue
                if cs in table and table[cs] != sk:
                    problems.append(f'{fn}:{n}: {escape(cs)!r} again with another text')
                if sorted(PLACEHOLDER.findall(cs)) != sorted(PLACEHOLDER.findall(sk)):
                    problems.append(f'{fn}:{n}: the placeholders differ: {raw!r}')
                if cs.count('&') != sk.count('&') and '&&' not in cs:
                    problems.append(f'{fn}:{n}: the mnemonic differs: {raw!r}')
                if any(c in ONLY_CZECH for c in sk):
                    problems.append(f'{fn}:{n}: a Czech letter in the Slovak text: {raw!r}')
                table[cs] = sk
    # a Slovak text is never translated again: it must not be a Czech text
    # that the table translates otherwise
    slovak = set(table.values())
    problems += [f'{escape(cs)!r} is a Slovak text of another line' for cs, sk in table.items()
                 if cs != sk and cs in slovak]
    return table, problems


def main(argv):
    if len(argv) >= 2 and argv[0] == 'list':
        for t in all_texts(argv[1]):
            print(escape(t))
        return 0
    if len(argv) >= 3 and argv[0] in ('missing', 'check'):
        texts = all_texts(argv[1])
        table, problems = read_table(argv[2])
        missing = [(t, w) for t, w in texts.items() if t not in table]
        if argv[0] == 'missing':
            only = argv[3] if len(argv) > 3 else None
            for t, where in missing:
                if only and not any(only in rel for rel, _ in where):
                    continue
                print(f'{escape(t)}\t# {where[0][0]}:{where[0][1]}')
            print(f'{len(missing)} of {len(texts)} texts without a line', file=sys.stderr)
            return 0
        for p in problems:
            print(p)
        for t, where in missing:
            print(f'{where[0][0]}:{where[0][1]}: no Slovak line for {escape(t)!r}')
        print(f'{len(texts)} texts, {len(table)} table lines, {len(missing)} without a line, {len(problems)} bad lines')
        return 1 if missing or problems else 0
    if len(argv) == 3 and argv[0] == 'join':
        table, problems = read_table(argv[1])
        if problems:
            print('\n'.join(problems), file=sys.stderr)
            return 1
        tmp = argv[2] + '.tmp'
        with open(tmp, 'w', encoding='utf-8', newline='\n') as f:
            f.write('# Slovak texts of the user interface: the Czech text, a TAB, the Slovak text.\n')
            for cs, sk in table.items():
                f.write(f'{escape(cs)}\t{escape(sk)}\n')
        os.replace(tmp, argv[2])
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
