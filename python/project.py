"""The SIP project of the Python module: PyQt6's project, built against the
htmlbtns libraries of one installation prefix."""

import os
import shutil

from pyqtbuild import PyQtProject
from sipbuild import Option, UserException


class HtmlbtnsProject(PyQtProject):
    def get_options(self):
        options = super().get_options()
        options.append(Option('htmlbtns_prefix', metavar="DIR",
                help="the htmlbtns installation (include/, lib/) to build against",
                tools=['build', 'install', 'wheel']))
        return options

    def apply_user_defaults(self, tool):
        if self.htmlbtns_prefix is None:
            self.htmlbtns_prefix = '/usr'
        self.htmlbtns_prefix = os.path.abspath(self.htmlbtns_prefix)
        # PyQt6's own .sip files (Debian's pyqt6-dev puts them beside the module).
        import PyQt6
        self.sip_include_dirs.append(os.path.join(os.path.dirname(PyQt6.__file__), 'bindings'))
        super().apply_user_defaults(tool)

    def update(self, tool):
        super().update(tool)
        include_dir = os.path.join(self.htmlbtns_prefix, 'include')
        header = os.path.join(include_dir, 'htmlbtns', 'widgets', 'MarkupCheckBox.h')
        if not os.path.isfile(header):
            raise UserException(f"no htmlbtns headers under {include_dir}")
        library_dir = self._library_dir()
        for bindings in self.bindings.values():
            bindings.include_dirs.append(include_dir)
            bindings.library_dirs.append(library_dir)
            # The module finds the libraries where it was built against them,
            # without LD_LIBRARY_PATH; a system-wide prefix needs no runpath.
            if not library_dir.startswith(('/usr/lib', '/usr/local/lib')):
                bindings.extra_link_args.append(f'-Wl,-rpath,{library_dir}')
            if shutil.which('ccache'):
                bindings.builder_settings.append('QMAKE_CXX = ccache $$QMAKE_CXX')

    def _library_dir(self):
        # lib/ or a multiarch lib/<triplet>/, whichever holds the library.
        lib = os.path.join(self.htmlbtns_prefix, 'lib')
        for root, _, files in os.walk(lib):
            if any(f.startswith('libhtmlbtns.so') for f in files):
                return root
        raise UserException(f"no shared libhtmlbtns under {lib}")
