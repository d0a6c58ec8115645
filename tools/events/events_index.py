#!/usr/bin/env python3
"""Writes docs/EVENTS.md, the index of the game's named events, or checks that it is still true.

An event is a struct with a `NAME` constant (see `display/events.hpp`). For each one the index says where it is
declared, what it means (the `///` comment above its struct), what it carries, which files send it and which
listen for it. Every event must say what it means, and one that no file listens for must say why, in the words
"nothing answers"; an event that is heard must not say them. A file listens where it writes
`on<Event>`, `once<Event>`, `onAny<..., Event>` or `relay<Event, ...>`; it sends wherever else it names the
event's type, as in `dispatch(Event{...})`, `hideWith(Event{})` or `send<Event>(...)`. A handler's parameter,
`const Event&`, is neither: a sender names the type where it makes the event.

    events_index.py --write    makes the index anew
    events_index.py --check    fails, with the difference, if the index is not what the sources say
"""

import argparse
import difflib
import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]

DECLARATION = re.compile(r"^( *)struct (\w+)\s*(?::\s*(?:public\s+)?(\w+)\s*)?\{", re.MULTILINE)
OUTER_CLASS = re.compile(r"^(?:class|struct) (\w+)\b[^;]*$", re.MULTILINE)
NAME_CONSTANT = re.compile(r'static constexpr std::string_view NAME = "(\w+)";')
LINE_COMMENT = re.compile(r"//.*$", re.MULTILINE)
STRING = re.compile(r'"(?:[^"\\\n]|\\.)*"')
MEMBER = re.compile(r"^\s*+(?!static\b|using\b|enum\b|return\b)([\w:<>, ]*[\w>*])\s+(\w+)\s*(?:=[^;]*)?;\s*$")
ENUM = re.compile(r"^\s*enum class (\w+)\s*\{([^}]*)\}")

HEADER = """# Events

Every named event of the game: where it is declared, what it means, what it carries, who sends it and who
listens. A node `dispatch`es an event up through its parents, `broadcast`s it down to every node below, or
`notify`s itself alone; a listener hears it with `on<Event>`, for as long as both it and the node live (see
`display/node.hpp`).

This page is made by `tools/events/events_index.py --write`, and a test fails when the sources and the page
disagree: wiring an event in a new place means running it again. The meaning is the `///` comment above the
event's struct, and the test fails as well when an event has none. "—" under "Heard in" means that nothing in the
game answers the event, and its meaning then says why: it is sent for tests, for `lumora-drive`, or because the
game's design names it.
"""

SILENCE = "nothing answers"


@dataclass
class Event:
    type: str
    """As other files name it: `Button::Triggered` for an event declared inside a class."""
    name: str
    header: Path
    summary: str
    carries: list[str]
    senders: set[Path] = field(default_factory=set)
    listeners: set[Path] = field(default_factory=set)

    @property
    def short_type(self) -> str:
        return self.type.rpartition("::")[2]


def body_of(text: str, start: int) -> str:
    """The text between a pair of braces, `start` being just past the opening one."""
    depth, end = 1, start
    while depth:
        depth += {"{": 1, "}": -1}.get(text[end], 0)
        end += 1
    return text[start : end - 1]


def summary_above(text: str, start: int) -> str:
    lines = []
    for line in reversed(text[:start].splitlines()):
        stripped = line.strip()
        if not stripped.startswith("///"):
            break
        lines.append(stripped[3:].strip())
    return " ".join(reversed(lines))


def carried(body: str) -> list[str]:
    """The members of a struct, and the values of the enums that it declares for them."""
    found = []
    for line in LINE_COMMENT.sub("", body).splitlines():
        if enum := ENUM.match(line):
            values = ", ".join(value.strip() for value in enum.group(2).split(",") if value.strip())
            found.append(f"`{enum.group(1)}`: {values}")
        elif member := MEMBER.match(line):
            found.append(f"`{member.group(2)}` ({member.group(1).strip()})")
    return found


def declared_events(root: Path) -> dict[str, Event]:
    sources = {path: path.read_text(encoding="utf-8") for path in sorted((root / "src").rglob("*.[ch]pp"))}
    # An event may carry the members of a struct declared in any other file, before or after its own.
    structs = {
        match.group(2): body_of(text, match.end()) for text in sources.values() for match in DECLARATION.finditer(text)
    }
    events = {}
    for path, text in sources.items():
        for match in DECLARATION.finditer(text):
            indent, name, base = match.groups()
            body = body_of(text, match.end())
            constant = NAME_CONSTANT.search(body)
            if not constant:
                continue
            outer = OUTER_CLASS.findall(text[: match.start()])
            type_name = f"{outer[-1]}::{name}" if indent and outer else name
            carries = carried(structs.get(base, "")) + carried(body)
            summary = summary_above(text, match.start())
            events[type_name] = Event(type_name, constant.group(1), path.relative_to(root), summary, carries)
    return events


def code_of(path: Path) -> str:
    """The file without its comments and strings, which name events without wiring them."""
    return STRING.sub('""', LINE_COMMENT.sub("", path.read_text(encoding="utf-8")))


LISTENING = re.compile(r"\b(?:on|once|onAny)<([^<>]*)>|\brelay<([\w:]+)\s*,")


def find_wiring(root: Path, events: dict[str, Event]) -> None:
    spellings = {event.type: event for event in events.values()}
    inner = {event.short_type: event for event in events.values() if event.type != event.short_type}
    names = sorted(spellings | inner, key=len, reverse=True)
    mention = re.compile(r"(\bconst )?(?<![\w:])(" + "|".join(map(re.escape, names)) + r")\b(\s*&)?")
    for path in sorted((root / "src").rglob("*.[ch]pp")):
        code = code_of(path)
        relative = path.relative_to(root)
        heard = [match.span(1) if match.group(1) is not None else match.span(2) for match in LISTENING.finditer(code)]
        for match in mention.finditer(code):
            const, name, reference = match.groups()
            event = spellings.get(name)
            if event is None:
                event = inner[name]
                if path.stem != event.header.stem:
                    continue
            if any(start <= match.start() < end for start, end in heard):
                event.listeners.add(relative)
            elif not (const or reference or declares(code, match.start())):
                event.senders.add(relative)


def declares(code: str, start: int) -> bool:
    return code[:start].rstrip().endswith("struct")


def files(paths: set[Path]) -> str:
    return "<br>".join(f"[{path.stem}](../{path.as_posix()})" for path in sorted(paths)) or "—"


def index_text(events: dict[str, Event]) -> str:
    lines = [HEADER]
    by_header: dict[Path, list[Event]] = {}
    for event in events.values():
        by_header.setdefault(event.header, []).append(event)
    for header in sorted(by_header):
        lines += [f"## [{header.relative_to('src').as_posix()}](../{header.as_posix()})", ""]
        lines += ["| Event | Means | Carries | Sent from | Heard in |", "|---|---|---|---|---|"]
        for event in sorted(by_header[header], key=lambda e: e.type):
            means = event.summary.replace("|", "\\|") or "—"
            if event.name != event.type.replace("::", ""):
                means = f'named "{event.name}". {means}'.removesuffix(" —")
            carries = "<br>".join(event.carries) or "—"
            lines.append(
                f"| `{event.type}` | {means} | {carries} | {files(event.senders)} | {files(event.listeners)} |"
            )
        lines.append("")
    return "\n".join(lines)


def faults(events: dict[str, Event]) -> list[str]:
    """What the index cannot say truly: a meaning that is missing, or one that is wrong about the listeners."""
    found = []
    for event in sorted(events.values(), key=lambda e: e.type):
        says_silence = SILENCE in event.summary.lower()
        if not event.summary:
            found.append(f"{event.type} ({event.header}): say what it means in a /// comment above its struct")
        elif not event.listeners and not says_silence:
            found.append(f'{event.type} ({event.header}): nothing listens; say why ("{SILENCE}"), or remove it')
        elif event.listeners and says_silence:
            found.append(f'{event.type} ({event.header}): it is heard, but its meaning says "{SILENCE}"')
    return found


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    mode = parser.add_mutually_exclusive_group(required=True)
    mode.add_argument("--write", action="store_true")
    mode.add_argument("--check", action="store_true")
    parser.add_argument("--root", type=Path, default=PROJECT, help="the project's folder")
    arguments = parser.parse_args()

    events = declared_events(arguments.root)
    find_wiring(arguments.root, events)
    text = index_text(events)
    index = arguments.root / "docs" / "EVENTS.md"
    wrong = faults(events)
    for fault in wrong:
        print(fault)
    if arguments.write:
        index.write_text(text, encoding="utf-8")
        return 1 if wrong else 0
    current = index.read_text(encoding="utf-8") if index.exists() else ""
    if current == text:
        return 1 if wrong else 0
    sys.stdout.writelines(difflib.unified_diff(current.splitlines(True), text.splitlines(True), str(index), "sources"))
    print("\nThe events' wiring changed: run tools/events/events_index.py --write and read what it changed.")
    return 1


if __name__ == "__main__":
    sys.exit(main())
