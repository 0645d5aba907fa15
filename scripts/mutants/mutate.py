"""Making the mutants of one C++ source file.

Each mutant changes one line (two for a swap) of the file's code, never its
comments, string or character literals, preprocessor lines, static_asserts or
enumerations. The operators:

  relational  < <= > >= flipped (< to >) and loosened or tightened (< to <=)
  equality    == and != swapped
  arithmetic  binary + and -, * and / swapped (also += -= *= /=)
  constant    an integer n to n + 1 (255 to 254), a floating constant times 1.1 (0 to 1)
  boolean     true and false swapped
  delete      one statement deleted (left as an empty statement)
  swap        two adjacent statements swapped

A mutant is named by its file, operator, original and mutated text, so that a
judgement on it holds while other lines of the file move.
"""

import re
from dataclasses import dataclass, field


@dataclass
class Mutant:
    path: str  # relative to the project, e.g. src/player/movement.cpp
    line: int  # 1-based; the first of the two lines of a swap
    op: str
    original: str  # the line's text, stripped; a swap's two lines joined by " \n "
    mutated: str
    new_lines: list = field(default_factory=list)  # replacement for lines line..line+len-1

    def key(self):
        return f"{self.path}  {self.op}  {self.original} -> {self.mutated}"

    def describe(self):
        return f"{self.path}:{self.line}  {self.op}  {self.original} -> {self.mutated}"


def mask(text):
    """The text with comments and literals blanked to spaces (newlines kept)."""
    out = list(text)
    i, n = 0, len(text)

    def blank(a, b):
        for k in range(a, b):
            if out[k] != "\n":
                out[k] = " "

    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            blank(i, j)
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            blank(i, j)
            i = j
        elif c == "R" and i + 1 < n and text[i + 1] == '"' and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if m:
                end = text.find(")" + m.group(1) + '"', i)
                j = n if end < 0 else end + len(m.group(1)) + 2
                blank(i, j)
                i = j
            else:
                i += 1
        elif c == '"' or (c == "'" and not (i > 0 and text[i - 1].isalnum())):
            # A quote after a digit is a digit separator, not a character literal.
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            blank(i, j)
            i = j
        else:
            i += 1
    return "".join(out)


CONTROL = re.compile(r"^(if|for|while|switch)\s*\(")
KEYWORDS_NOT_STATEMENTS = {
    "else", "case", "default", "return", "goto", "using", "typedef", "static_assert",
    "template", "public", "private", "protected", "namespace", "struct", "class",
    "enum", "union", "do", "try", "catch", "friend", "extern",
}
DECL_PREFIX = re.compile(r"^(?:(?:const|constexpr|static|inline|thread_local|volatile|mutable|unsigned|signed|long|short|struct)\s+)*")


def brace_kinds(masked):
    """For every line, the kind of block its first character sits in:
    'code' (a function body or a block in one), 'init' (a braced initializer),
    'type', 'ns', 'enum' or 'top'."""
    kinds_per_line = []
    stack = []
    seg = []
    depth = 0  # parentheses
    line_kind = "top"
    at_line_start = True
    for ch in masked:
        if at_line_start:
            kinds_per_line.append(stack[-1] if stack else "top")
            at_line_start = False
        if ch == "\n":
            at_line_start = True
            seg.append(" ")
            continue
        if ch == "(":
            depth += 1
        elif ch == ")":
            depth = max(0, depth - 1)
        if ch == "{":
            s = " ".join("".join(seg).split())
            parent = stack[-1] if stack else "top"
            stack.append(classify_brace(s, parent))
            seg = []
        elif ch == "}":
            if stack:
                stack.pop()
            seg = []
        elif ch == ";" and depth == 0:
            seg = []
        else:
            seg.append(ch)
    if at_line_start:
        kinds_per_line.append(stack[-1] if stack else "top")
    return kinds_per_line


def classify_brace(s, parent):
    if parent == "enum":
        return "enum"
    if re.search(r"\benum\b", s):
        return "enum"
    if re.search(r"\bnamespace\b", s) or s.startswith("extern"):
        return "ns"
    if parent == "init":
        return "init"
    if re.match(r"^(template\s*<.*>\s*)?(struct|class|union)\b", s) and not s.endswith(")"):
        return "type"
    code_end = re.search(r"(\)|\belse|\bdo|\btry|\bmutable|\bnoexcept|\boverride|\bconst|\]|:)\s*$", s) or re.search(r"\)\s*->\s*[\w:<>, ]+$", s)
    if parent == "code":
        if s == "" or code_end:
            return "code"
        return "init"
    # Namespace, type or file level: a function body follows a parameter list.
    if code_end and "(" in s and not s.rstrip().endswith(":"):
        return "code"
    return "init"


def template_depths(m):
    """Per character of a masked line: inside template arguments (True) or not."""
    inside = [False] * len(m)
    depth = 0
    i = 0
    while i < len(m):
        c = m[i]
        if c == "<" and i > 0 and (m[i - 1].isalnum() or m[i - 1] == "_") and m[i + 1:i + 2] not in ("<", "="):
            depth += 1
        elif c == ">" and depth > 0 and m[i - 1:i] != "-" and m[i + 1:i + 2] != "=":
            depth -= 1
        inside[i] = depth > 0
        i += 1
    return inside


NUMBER = re.compile(r"(?<![\w.])(0[xX][0-9a-fA-F]+|\d+\.\d*(?:[eE][+-]?\d+)?|\.\d+(?:[eE][+-]?\d+)?|\d+[eE][+-]?\d+|\d+)([fFuUlL]*)(?![\w.'])")
RELATIONAL = re.compile(r"(?<=\s)(<=|>=|==|!=|<|>)(?=\s)")
ARITHMETIC = re.compile(r"(?<=\s)([-+*/])(=?)(?=\s)")
BOOLEAN = re.compile(r"\b(true|false)\b")

REL_CHANGES = {
    "<": ["<=", ">"], "<=": ["<", ">="], ">": [">=", "<"], ">=": [">", "<="],
    "==": ["!="], "!=": ["=="],
}
ARITH_SWAP = {"+": "-", "-": "+", "*": "/", "/": "*"}


def nudge(literal, suffix):
    body = literal
    if body.lower().startswith("0x"):
        return hex(int(body, 16) + 1) + suffix
    if re.fullmatch(r"\d+", body):
        # 255 is mostly a colour channel, which 256 does not fit.
        return str(int(body) + (-1 if int(body) == 255 else 1)) + suffix
    v = float(body)
    if v == 0:
        new = "1.0"
    else:
        new = "%.6g" % (v * 1.1)
        if not re.search(r"[.eE]", new):
            new += ".0"
    return new + suffix


def is_declaration(stmt):
    s = DECL_PREFIX.sub("", stmt)
    if s.startswith("auto"):
        return True
    m = re.match(r"^[A-Za-z_][\w:]*", s)
    if not m:
        return False
    rest = s[m.end():]
    # Template arguments of the type.
    if rest.startswith("<"):
        depth = 0
        for k, ch in enumerate(rest):
            depth += ch == "<"
            depth -= ch == ">"
            if depth == 0:
                rest = rest[k + 1:]
                break
    rest = re.sub(r"^(\s*(const\b|[&*]+))*", "", rest)
    return re.match(r"^\s+[&*]*[A-Za-z_]\w*\s*([=;{(\[,:]|$)", rest) is not None


def statement_kind(m):
    """'simple', 'control' (a one-line if/for/while), or None for a masked line
    that is not one whole statement."""
    s = m.strip()
    if not s.endswith(";") or "{" in s or "}" in s:
        return None
    if s.count("(") != s.count(")") or s.count("[") != s.count("]"):
        return None
    word = re.match(r"^[A-Za-z_]\w*", s)
    if CONTROL.match(s):
        return "control"
    if s in ("break;", "continue;", "return;"):
        return "jump"
    if not (word or s.startswith("++") or s.startswith("--")):
        return None
    if word and word.group(0) in KEYWORDS_NOT_STATEMENTS:
        return None
    if is_declaration(s):
        return None
    return "simple"


def mutants_of(path, text):
    lines = text.split("\n")
    masked = mask(text).split("\n")
    kinds = brace_kinds("\n".join(masked))
    result = []

    def one_line(i, new_line, op):
        result.append(Mutant(path, i + 1, op, lines[i].strip(), new_line.strip(), [new_line]))

    code_lines = [i for i, m in enumerate(masked) if m.strip()]
    prev_code = {}
    for a, b in zip(code_lines, code_lines[1:]):
        prev_code[b] = a

    in_preprocessor = False
    for i, m in enumerate(masked):
        s = m.strip()
        if in_preprocessor or s.startswith("#"):
            in_preprocessor = m.rstrip().endswith("\\")
            continue
        if not s or kinds[i] == "enum" or s.startswith("static_assert") or re.match(r"^(using|typedef|template)\b", s):
            continue
        line = lines[i]
        inside_template = template_depths(m)
        for mo in RELATIONAL.finditer(m):
            for new in REL_CHANGES[mo.group(1)]:
                op = "equality" if mo.group(1) in ("==", "!=") else "relational"
                one_line(i, line[:mo.start()] + new + line[mo.end():], op)
        for mo in ARITHMETIC.finditer(m):
            new = ARITH_SWAP[mo.group(1)] + mo.group(2)
            one_line(i, line[:mo.start()] + new + line[mo.end():], "arithmetic")
        for mo in NUMBER.finditer(m):
            if inside_template[mo.start()]:
                continue
            new = nudge(mo.group(1), mo.group(2))
            one_line(i, line[:mo.start()] + new + line[mo.end():], "constant")
        for mo in BOOLEAN.finditer(m):
            new = "false" if mo.group(1) == "true" else "true"
            one_line(i, line[:mo.start()] + new + line[mo.end():], "boolean")

        # Statements: only whole one-line statements inside function bodies.
        if kinds[i] != "code":
            continue
        kind = statement_kind(m)
        if kind is None:
            continue
        p = prev_code.get(i)
        prev = masked[p].strip() if p is not None else ""
        starts = prev.endswith((";", "{", "}", ")")) or (prev.endswith(":") and not prev.endswith("::")) or re.search(r"\belse$", prev)
        if not starts:
            continue
        nxt = next((masked[k].strip() for k in range(i + 1, len(masked)) if masked[k].strip()), "")
        if kind == "control" and nxt.startswith("else"):
            continue
        indent = line[: len(line) - len(line.lstrip())]
        result.append(Mutant(path, i + 1, "delete", line.strip(), "(deleted)", [indent + ";"]))
        # A swap with the next line: both plain statements at the same depth,
        # the first not the body of an unbraced if/for/while/else.
        if kind == "jump" or prev.endswith(")") or re.search(r"\belse$", prev):
            continue
        if i + 1 >= len(lines) or kinds[i + 1] != "code":
            continue
        kind2 = statement_kind(masked[i + 1])
        line2 = lines[i + 1]
        if kind2 not in ("simple", "control") or line2.strip() == line.strip():
            continue
        if line2[: len(line2) - len(line2.lstrip())] != indent:
            continue
        if kind2 == "control" and masked[i + 2 : i + 3] and masked[i + 2].strip().startswith("else"):
            continue
        result.append(Mutant(path, i + 1, "swap", line.strip() + " \\n " + line2.strip(),
                             line2.strip() + " \\n " + line.strip(), [line2, line]))
    return result


def apply(text, mutant):
    lines = text.split("\n")
    k = mutant.line - 1
    lines[k:k + len(mutant.new_lines)] = mutant.new_lines
    return "\n".join(lines)
