#!/usr/bin/env python3
"""Reads what Windows programs asked of a Wine server that traced every
request (wineserver -f -d1): the files they wrote, the folders they made with
the access list each was made with, and which of some named objects they
reached first. Wine keeps no access lists on files, so this is how a test
sees the ones a program hands to the system.

Usage: server_trace.py written TRACE        the files written, a path a line
       server_trace.py made TRACE           the folders made: PATH<TAB>ACCESS
       server_trace.py unsafe TRACE FOLDER  the programs and libraries written
                                            into FOLDER other than inside a
                                            folder made in the run for the
                                            system and administrators alone
       server_trace.py first TRACE NAME...  the first of the named objects
                                            (a mutex, a registry key) reached
"""
import re
import sys

WRITING = 0x2 | 0x4 | 0x02000000 | 0x10000000 | 0x40000000  # data, append, maximum, all, generic write
FILE_OPEN = 1
DIRECTORY = 0x1
PROTECTED = 0x1000
NAMES = {'S-1-5-18': 'SY', 'S-1-5-32-544': 'BA', 'S-1-5-32-545': 'BU', 'S-1-1-0': 'WD',
         'S-1-5-11': 'AU'}
RIGHTS = {0x1F01FF: 'full', 0x10000000: 'full', 0x1200A9: 'read and run'}
EXECUTABLE = ('.exe', '.dll')


def text(quoted):
    """A string as the trace writes it: L"..." with C escapes."""
    return re.sub(r'\\x\{?([0-9a-fA-F]+)\}?|\\(.)',
                  lambda m: chr(int(m.group(1), 16)) if m.group(1) else m.group(2), quoted)


def windows_path(name):
    path = text(name)
    return path[4:] if path.startswith('\\??\\') else path


def access(sd):
    """An access list as a line: 'inherited' when none was given."""
    if sd == '':
        return 'inherited'
    control = int(re.search(r'control=([0-9a-f]+)', sd).group(1), 16)
    owner = re.search(r'owner=([^,]+)', sd).group(1)
    parts = ['protected' if control & PROTECTED else 'inheriting', f'owner {NAMES.get(owner, owner)}']
    for mask, sid in re.findall(r'type=ACCESS_ALLOWED,flags=\d+,mask=([0-9a-f]+),sid=([^}]+)', sd):
        parts.append(f'{NAMES.get(sid, sid)} {RIGHTS.get(int(mask, 16), mask)}')
    for sid in re.findall(r'type=ACCESS_DENIED,[^}]*sid=([^}]+)', sd):
        parts.append(f'{NAMES.get(sid, sid)} denied')
    return ', '.join(parts)


def requests(trace, failed_too=False):
    """Each request that succeeded (or was answered at all), as (name,
    arguments), in order."""
    pending = {}
    with open(trace, encoding='utf-8', errors='replace') as lines:
        for line in lines:
            match = re.match(r'([0-9a-f]+): (\w+)\((.*)\)( = (\w+))?', line)
            if not match:
                continue
            thread, request, arguments, reply, status = match.groups()
            if reply is None:
                pending[thread] = (request, arguments)
            elif pending.get(thread, (None,))[0] == request:
                if status == '0' or failed_too:
                    yield pending[thread]
                del pending[thread]


def files(trace):
    """(path, made, written, directory, access) for each file opened."""
    for request, arguments in requests(trace):
        if request != 'create_file':
            continue
        field = lambda key: int(re.search(key + r'=([0-9a-f]+)', arguments).group(1), 16)
        name = re.search(r'name=L"((?:[^"\\]|\\.)*)"', arguments).group(1)
        sd = re.search(r'sd=\{(.*)\},name=', arguments).group(1)
        create = field('create')
        yield (windows_path(name), create != FILE_OPEN, create != FILE_OPEN or field('access') & WRITING,
               field('options') & DIRECTORY, access(sd))


def inside(path, folder):
    return path.lower().startswith(folder.lower().rstrip('\\') + '\\')


def main(verb, trace, *names):
    if verb == 'written':
        for path, _, written, directory, _ in files(trace):
            if written and not directory:
                print(path)
    elif verb == 'made':
        for path, made, _, directory, rights in files(trace):
            if made and directory:
                print(f'{path}\t{rights}')
    elif verb == 'unsafe':
        folder, = names
        safe = [path for path, made, _, directory, rights in files(trace)
                if made and directory and inside(path, folder) and
                rights == 'protected, owner BA, SY full, BA full']
        for path, _, written, directory, _ in files(trace):
            if (written and not directory and path.lower().endswith(EXECUTABLE) and inside(path, folder)
                    and not any(inside(path, made) for made in safe)):
                print(path)
    elif verb == 'first':
        wanted = {name.lower() for name in names}
        for request, arguments in requests(trace, failed_too=True):
            match = re.search(r'name=L"((?:[^"\\]|\\.)*)"', arguments)
            if match and text(match.group(1)).lower() in wanted:
                print(text(match.group(1)))
                return
    else:
        sys.exit(__doc__)


if __name__ == '__main__':
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
