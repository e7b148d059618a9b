"""The module, its metadata and the library say the version of the CMake project."""

import importlib.metadata
import pathlib
import re

import htmlbtns

CMAKE_LISTS = pathlib.Path(__file__).parents[2] / "CMakeLists.txt"


def test_the_versions_agree_with_the_cmake_project():
    project = re.search(r"^project\(htmlbtns VERSION ([0-9.]+)", CMAKE_LISTS.read_text(), re.MULTILINE).group(1)
    assert htmlbtns.__version__ == project
    assert htmlbtns.version() == project
    assert importlib.metadata.version("htmlbtns") == project
