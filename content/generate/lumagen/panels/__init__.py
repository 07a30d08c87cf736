"""The panel and row templates: every module of this package has write_all(output) and writes its own
"Panel/..." templates. Every text a template shows comes from the language table: each Text whose value is
a table text (or lines of table texts) gets a LanguageText naming its rows, so the game can show it in
either language; any other text with letters in it stops the build."""

import importlib
import pkgutil
import re

# Texts made only of digits, signs and spaces are numbers the panels fill in, not words.
_NOT_WORDS = re.compile(r"[\d\s.,:/%+\-xX×]*")


class TextOutput:
    """Writes panel templates through `output`, tagging their texts with the language rows they come from."""

    def __init__(self, output, text_ids):
        self.output = output
        self.text_ids = text_ids

    def json(self, path, value):
        self._tag(path, value)
        self.output.json(path, value)

    def _ids_of(self, text):
        if text in self.text_ids:
            return [self.text_ids[text]]
        lines = text.split("\n")
        if len(lines) > 1 and all(line in self.text_ids for line in lines):
            return [self.text_ids[line] for line in lines]
        return None

    def _filled_by_code(self, text):
        """A table text followed by a number ("Loading...0%") is a placeholder the panel's code rewrites."""
        return any(text.startswith(known) and _NOT_WORDS.fullmatch(text[len(known):]) for known in self.text_ids)

    def _tag(self, path, entry):
        components = entry.get("components", [])
        for component in list(components):
            if component.get("type") != "Text" or _NOT_WORDS.fullmatch(component["text"]):
                continue
            ids = self._ids_of(component["text"])
            if ids is None and self._filled_by_code(component["text"]):
                continue
            if ids is None:
                raise ValueError(f"{path}/{entry.get('name')}: {component['text']!r} is not in the language table")
            components.append({"type": "LanguageText", "ids": ids})
        for child in entry.get("children", []):
            self._tag(path, child)


def write_all(output, text_ids):
    tagged = TextOutput(output, text_ids)
    for module in sorted(m.name for m in pkgutil.iter_modules(__path__)):
        importlib.import_module(f"{__name__}.{module}").write_all(tagged)
