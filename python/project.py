"""The SIP project of the Python module: PyQt6's project, built against the
htmlbtns libraries of one installation prefix."""

import os
import re
import shutil

from pyqtbuild import PyQtProject
from sipbuild import Option, UserException


def _version_in(path, pattern):
    """The first group of pattern in the file, None without a match."""
    try:
        with open(path, encoding='utf-8') as f:
            match = re.search(pattern, f.read(), re.MULTILINE)
    except OSError:
        return None
    return match.group(1) if match else None


def cmake_project_version():
    """The version of the library, as the CMake project of the tree names it."""
    cmake_lists = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, 'CMakeLists.txt')
    version = _version_in(cmake_lists, r'^project\(htmlbtns VERSION ([0-9.]+)')
    if version is None:
        raise UserException(f"no project version in {os.path.normpath(cmake_lists)}")
    return version


class HtmlbtnsProject(PyQtProject):
    def get_metadata_overrides(self):
        # One version for the library, its packages and this module.
        return {'version': cmake_project_version()}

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
        # The module says the version of the headers it is built with.
        version_header = os.path.join(include_dir, 'htmlbtns', 'version.h')
        headers_version = _version_in(version_header, r'^#define HTMLBTNS_VERSION_STRING "([^"]*)"')
        if headers_version != self.version_str:
            raise UserException(f"the htmlbtns headers under {include_dir} are version {headers_version}, "
                    f"this module {self.version_str}")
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
