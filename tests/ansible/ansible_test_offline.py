"""Runs ansible-test with the Python tools Debian installs, without downloading anything.

ansible-test puts each sanity test in a virtual environment of its own and fills it from the
Python package index. On a machine that reaches only Debian's archive, this runs ansible-test
with those environments seeing the system's packages (pylint, voluptuous, yamllint,
pycodestyle from Debian) and installing nothing.

    python3 ansible_test_offline.py sanity --local --python 3.11
"""
import sys

from ansible_test._internal import venv
from ansible_test._internal.commands import sanity

_create_virtual_environment = venv.create_virtual_environment


def _with_system_packages(args, python, path, system_site_packages=False, pip=False):
    return _create_virtual_environment(args, python, path, True, pip)


def _install_nothing(*args, **kwargs):
    return None


sanity.create_virtual_environment = _with_system_packages
sanity.run_pip = _install_nothing

if __name__ == '__main__':
    from ansible_test._internal import main
    sys.argv[0] = 'ansible-test'
    main()
