"""The panel and row templates: every module of this package has write_all(output) and writes its own
"Panel/..." templates."""

import importlib
import pkgutil


def write_all(output):
    for module in sorted(m.name for m in pkgutil.iter_modules(__path__)):
        importlib.import_module(f"{__name__}.{module}").write_all(output)
