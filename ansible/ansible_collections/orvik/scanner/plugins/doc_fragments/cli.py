# Options every module of the collection takes: which orvik-cli runs, and whether it talks to
# the virtual scanner instead of a real one.


class ModuleDocFragment(object):
    DOCUMENTATION = r'''
options:
  cli:
    description: Path of C(orvik-cli); by default the one found in C(PATH).
    type: path
  simulate:
    description:
      - Talk to the virtual scanner with this profile instead of a real scanner, for example
        C(model=52,firmware=1.07) or C(time_scale=0,state=/var/lib/scanner); an empty text is
        the virtual scanner with its defaults.
    type: str
requirements:
  - orvik-cli (package orvik-utilities) on the host
'''
